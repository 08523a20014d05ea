#pragma once

#include "data/models/ScenePiece.h"
#include "platform/core/Json.h"

#include <QQuaternion>
#include <QString>
#include <QStringList>
#include <QVector3D>

#include <cstdint>
#include <memory>
#include <optional>

namespace Helvard::Data {

struct Transformation;
using TransformationPtr = std::shared_ptr<Transformation>;

/// A placement rule of the catalogue, or the pose of a generated piece.
///
/// The getters mirror the stored numbers into the scene and the setters do not: writing (1, 2, 3) reads back as
/// (1, 2, -3), and writing a turn about up reads back as the opposite turn.
struct Transformation {
    QString extraIdentifier; ///< Tells generated pieces of one rule apart; not part of the document.
    /// Its pose is out of bounds, so what it would place is not drawn; not part of the document.
    bool refused = false;
    QString id;
    QStringList carShapes;
    QStringList componentTypes;
    QStringList components;
    QStringList products;
    QStringList join;
    QStringList position; ///< Centimetres.
    QStringList scale;
    QStringList positions; ///< Wall positions.
    ScenePiece scenePiece = ScenePiece::Undefined;
    QStringList rotation; ///< Euler angles, radians.

    Transformation() = default;
    explicit Transformation(QString id) : id(std::move(id)) {}

    /// The basis of a generated piece: this rule without its products, joins, scale, piece kind and extra identifier.
    TransformationPtr CopyPlacement() const;

    /// Each of these is empty when its list is.
    std::optional<QVector3D> Position() const;
    std::optional<QVector3D> Rotation() const;
    std::optional<QVector3D> Scale() const;
    std::optional<QVector3D> ScenePosition() const;
    std::optional<QQuaternion> SceneRotation() const;

    void SetScenePosition(const std::optional<QVector3D>& metres);
    void SetSceneRotation(const std::optional<QQuaternion>& value);
    void SetScale(const std::optional<QVector3D>& value);

    /// 0 without an id. The products, joins, scale and extra identifier take no part.
    std::int32_t Hash() const;
    QString ToString() const;

    HELVARD_JSON_RECORD(Transformation, id, carShapes, componentTypes, components, products, join, position, scale,
                        positions, scenePiece, rotation)
};

} // namespace Helvard::Data
