#pragma once

#include "sample/range/Range.h"

#include <QString>

namespace Helvard::Sample {

/// Photographs the predesigns, and the themes and components as "pictures.json" says, with the app's own renderer.
/// It needs the products and rules in `catalogueFolder` and the models and textures in `contentFolder`, which ends with
/// a slash and takes the pictures. Throws `Failure` when a car cannot be built.
void WritePictures(const Range& range, const QString& catalogueFolder, const QString& contentFolder);

} // namespace Helvard::Sample
