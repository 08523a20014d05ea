#pragma once

#include "data/models/Socket.h"
#include "platform/core/Json.h"

#include <QQuaternion>
#include <QString>
#include <QStringList>
#include <QVector3D>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Helvard::Data {

/// A named object of a model file, and the conditions under which a design shows it.
struct Mesh {
    QString id;
    QString name; ///< Of the object in the model file; also the key of its mesh materials.
    QStringList component;
    QStringList componentType;
    QString piece;         ///< For the models of generated pieces: which piece this is.
    QStringList carShapes; ///< Empty means every shape.
    QStringList tags;
    QStringList position; ///< Centimetres.
    QStringList rotation; ///< Euler angles, radians.
    QStringList scale;
    QString hideGroup;
    QString finishFrom; ///< Id of the design component whose finish this mesh takes.
    QStringList join;
    QString finish; ///< A fixed finish.
    QString place;  ///< Id of the socket, on another mesh, that this mesh hangs on.
    std::vector<Socket> sockets;
    QStringList part;
    QStringList validPositions; ///< Empty means every position.

    Mesh() = default;
    Mesh(QString id, const QString& componentId, QString name);

    /// Each of these is empty when its list is.
    std::optional<QVector3D> Position() const;
    std::optional<QVector3D> Rotation() const;
    std::optional<QVector3D> Scale() const;
    std::optional<QVector3D> ScenePosition() const;
    std::optional<QQuaternion> SceneRotation() const;

    void SetScenePosition(const std::optional<QVector3D>& metres);
    /// Not the inverse of `SceneRotation`, which reads back `value` after a half turn about the mesh's own up axis.
    void SetSceneRotation(const std::optional<QQuaternion>& value);

    std::int32_t Hash() const;
    QString ToString() const { return id; }

    HELVARD_JSON_RECORD(Mesh, id, name, component, componentType, piece, carShapes, tags, position, rotation, scale,
                        hideGroup, finishFrom, join, finish, place, sockets, part, validPositions)
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace Helvard::Data
