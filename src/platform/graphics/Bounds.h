#pragma once

#include <QMatrix4x4>
#include <QVector3D>

#include <algorithm>
#include <array>

namespace Helvard::Graphics {

/// An axis-aligned box. The default is the empty box at the origin.
struct Bounds {
    QVector3D min;
    QVector3D max;

    static Bounds FromCenterAndSize(QVector3D center, QVector3D size) { return {center - size / 2, center + size / 2}; }

    QVector3D Center() const { return (min + max) / 2; }
    QVector3D Size() const { return max - min; }
    /// Half the size.
    QVector3D Extents() const { return Size() / 2; }

    /// Grows the box until it holds the point.
    void Include(QVector3D point)
    {
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = std::min(min[axis], point[axis]);
            max[axis] = std::max(max[axis], point[axis]);
        }
    }

    void Include(const Bounds& other)
    {
        Include(other.min);
        Include(other.max);
    }

    std::array<QVector3D, 8> Corners() const
    {
        std::array<QVector3D, 8> corners;
        for (unsigned i = 0; i < corners.size(); ++i)
            corners[i] = {(i & 1U ? max : min).x(), (i & 2U ? max : min).y(), (i & 4U ? max : min).z()};
        return corners;
    }

    /// The smallest axis-aligned box around this box's transformed corners.
    Bounds Transformed(const QMatrix4x4& matrix) const
    {
        Bounds result{matrix.map(min), matrix.map(min)};
        for (const QVector3D corner : Corners())
            result.Include(matrix.map(corner));
        return result;
    }

    bool operator==(const Bounds&) const = default;
};

} // namespace Helvard::Graphics
