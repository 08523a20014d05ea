#pragma once

#include <QVector3D>

namespace Helvard::Graphics {

/// A half line. Distances along it count in lengths of `direction`, which is normally a unit vector.
struct Ray {
    QVector3D origin;
    QVector3D direction{0, 0, 1};

    QVector3D PointAt(float distance) const { return origin + direction * distance; }
};

} // namespace Helvard::Graphics
