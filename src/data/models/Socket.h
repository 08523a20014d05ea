#pragma once

#include "platform/core/Json.h"

#include <QQuaternion>
#include <QString>
#include <QStringList>
#include <QVector3D>

#include <cstdint>
#include <optional>

namespace Helvard::Data {

/// An attach point on a mesh; another mesh names it as its `place`.
struct Socket {
    QString id;
    QStringList position; ///< Centimetres.
    QStringList rotation; ///< Euler angles, radians.

    /// Centimetres, with x and z negated.
    QVector3D Position() const;
    /// `Position` in metres.
    QVector3D ScenePosition() const;
    std::optional<QVector3D> Rotation() const;
    /// The stored rotation followed by a half turn about up.
    std::optional<QQuaternion> SceneRotation() const;

    /// The rotation takes no part.
    std::int32_t Hash() const;
    QString ToString() const { return id; }

    HELVARD_JSON_RECORD(Socket, id, position, rotation)
};

} // namespace Helvard::Data
