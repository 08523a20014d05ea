#pragma once

#include "sample/range/Range.h"

#include <QString>

/// The two halves of a catalogue folder for `helvard-server`. Each replaces what it wrote before and leaves the rest of
/// the folder alone. Both throw `Failure`.
namespace Helvard::Sample {

/// What follows the app's own resources: reference data, translations, the countries' product lists and the version.
void WriteReference(const Range& range, const QString& resourcesFolder, const QString& folder);

/// Product documents, rules files, and the content both loose and packed. Needs a `QGuiApplication` and OpenGL.
void WriteProducts(const Range& range, const QString& folder);

} // namespace Helvard::Sample
