/*
 * Translates a mesh's stored pose texts to and from scene units and folds the mesh into a hash.
 * The plain getters parse the lists; the scene getters build on them, converting centimetres to
 * metres and radians to a quaternion. The setters overwrite the same lists, so a new pose shows up
 * in later reads, in the JSON record and in the hash input.
 */
#include "data/models/Mesh.h"

#include "data/IHelvardHashable.h"
#include "data/models/PoseTexts.h"
#include "data/reference/DataUtility.h"
#include "platform/core/Log.h"

namespace Helvard::Data {

Mesh::Mesh(QString id, const QString& componentId, QString name)
    : id(std::move(id)), name(std::move(name)), component{componentId}
{
}

std::optional<QVector3D> Mesh::Position() const
{
    return DataUtility::ParseVectorNullable(position);
}

std::optional<QVector3D> Mesh::Rotation() const
{
    return DataUtility::ParseVectorNullable(rotation);
}

std::optional<QVector3D> Mesh::Scale() const
{
    return DataUtility::ParseVectorNullable(scale);
}

std::optional<QVector3D> Mesh::ScenePosition() const
{
    const auto centimetres = Position();
    return centimetres ? std::optional(*centimetres * MetresPerCentimetre) : std::nullopt;
}

std::optional<QQuaternion> Mesh::SceneRotation() const
{
    const auto angles = Rotation();
    return angles ? std::optional(RotationFromRadians(*angles)) : std::nullopt;
}

void Mesh::SetScenePosition(const std::optional<QVector3D>& metres)
{
    if (!metres)
        return;
    // Logged before the assignment, while `ScenePosition` still returns the old pose.
    Log::Info(u"%1: %2 -> %3"_s.arg(id, VectorText(ScenePosition()), VectorText(metres)));
    // A y of 1.5 metres is stored as "150".
    position = VectorTexts(*metres * CentimetresPerMetre);
}

void Mesh::SetSceneRotation(const std::optional<QQuaternion>& value)
{
    // An empty value keeps the stored rotation; it does not clear it.
    if (value)
        rotation = RotationTexts(*value);
}

std::int32_t Mesh::Hash() const
{
    // Every field of the record takes part, so a new field has to be added here to count.
    HashFold hash(HashFold(HashFold::Of(id)).Add(name).Value(), 270748041);
    hash.Add(component).Add(componentType).Add(carShapes).Add(tags).Add(position).Add(rotation).Add(scale).Add(join);
    for (const Socket& socket : sockets)
        hash.Add(socket);
    return hash.Add(part).Add(validPositions).Add(piece).Add(hideGroup).Add(finishFrom).Add(finish).Add(place).Value();
}

} // namespace Helvard::Data
