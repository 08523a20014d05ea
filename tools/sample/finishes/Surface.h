#pragma once

#include "sample/finishes/SurfaceRecipe.h"

#include <QImage>
#include <QVector3D>

namespace Helvard::Sample {

/// The images of one tile.
struct Surface {
    QImage albedo;
    /// Tangent space, green up; null unless the recipe asks for relief.
    QImage normal;
    /// Green is the share of the finish's roughness; null unless the recipe asks for sheen.
    QImage roughness;
};

/// Throws `Failure` when the recipe names no pattern, or lacks what its pattern needs. Any thread may call it.
Surface PaintSurface(const SurfaceRecipe& recipe);

/// Components from 0 to 1.
QVector3D ToVector(QRgb color);
QRgb ToRgb(QVector3D color);

} // namespace Helvard::Sample
