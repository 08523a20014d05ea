#pragma once

#include <QVector3D>

namespace Helvard::Graphics {

/// The points whose dot product with the unit `normal` is `distance`.
struct Plane {
    QVector3D normal{0, 1, 0};
    float distance = 0;

    /// Positive on the side that the normal points to.
    float SignedDistance(QVector3D point) const { return QVector3D::dotProduct(normal, point) - distance; }
};

} // namespace Helvard::Graphics
