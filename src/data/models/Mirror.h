#pragma once

#include "platform/core/Json.h"

#include <QString>
#include <QStringList>
#include <QVector3D>

namespace Helvard::Data {

/// Where one mirror plane of a mirror component hangs, and how large it is.
struct Mirror {
    QStringList carShapes;
    QString component;
    QStringList position;  ///< Centimetres.
    QStringList positions; ///< Wall positions.
    QStringList rotation;  ///< Euler angles, radians.
    QString width;
    QString height;
    QStringList join;

    QVector3D Position() const;
    QVector3D Rotation() const;
    /// Centimetres; 0 when the text is not a number.
    float Width() const { return width.toFloat(); }
    float Height() const { return height.toFloat(); }

    QString ToString() const { return component; }

    HELVARD_JSON_RECORD(Mirror, carShapes, component, position, positions, rotation, width, height, join)
};

} // namespace Helvard::Data
