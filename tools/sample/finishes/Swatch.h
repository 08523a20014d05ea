#pragma once

#include "sample/finishes/FinishRecipe.h"
#include "sample/finishes/Surface.h"

#include <QImage>

namespace Helvard::Sample {

/// A square from the middle of a surface, at the size of a thumbnail.
Surface CutSwatch(const Surface& surface, const SurfaceRecipe& recipe);

/// The thumbnail of a finish: its swatch as it would look under a studio lamp. A plain finish has an empty swatch.
QImage LightSwatch(const Surface& swatch, const FinishLook& look);

} // namespace Helvard::Sample
