/*
 * Converts a placement rule between its stored texts and scene poses, copies it as a basis for
 * generated pieces, and hashes it. Reading runs in two steps: `Position` and `Rotation` parse the
 * texts and flip signs, then the scene getters change units and add the half turn. The setters
 * write the texts directly without undoing those flips, so a pose that was read and written back
 * is not the same pose.
 */
#include "data/models/Transformation.h"

#include "data/IHelvardHashable.h"
#include "data/constants/DataConstants.h"
#include "data/models/PoseTexts.h"
#include "data/reference/DataUtility.h"

#include <algorithm>

namespace Helvard::Data {

// The copy's `refused` flag also starts out false, whatever this rule's flag is.
TransformationPtr Transformation::CopyPlacement() const
{
    auto copy = std::make_shared<Transformation>(id);
    copy->carShapes = carShapes;
    copy->componentTypes = componentTypes;
    copy->components = components;
    copy->position = position;
    copy->positions = positions;
    copy->rotation = rotation;
    return copy;
}

std::optional<QVector3D> Transformation::Position() const
{
    const auto stored = DataUtility::ParseVectorNullable(position);
    // Only z is mirrored: a stored (100, 200, 300) reads as (100, 200, -300).
    return stored ? std::optional(*stored * QVector3D(1, 1, -1)) : std::nullopt;
}

std::optional<QVector3D> Transformation::Rotation() const
{
    const auto stored = DataUtility::ParseVectorNullable(rotation);
    return stored ? std::optional(-*stored) : std::nullopt;
}

std::optional<QVector3D> Transformation::Scale() const
{
    return DataUtility::ParseVectorNullable(scale);
}

std::optional<QVector3D> Transformation::ScenePosition() const
{
    const auto centimetres = Position();
    return centimetres ? std::optional(*centimetres * MetresPerCentimetre) : std::nullopt;
}

std::optional<QQuaternion> Transformation::SceneRotation() const
{
    auto angles = Rotation();
    if (!angles)
        return std::nullopt;
    const bool onWallB = std::ranges::any_of(
        positions, [](const QString& code) { return DataConstants::TransformPosition::BSubPositions.contains(code); });
    // One matching code among the positions is enough. `Rotation` has already negated x, so this
    // restores its stored sign: a stored (0.1, 0.2, 0) reads as (-0.1, -0.2, 0) and continues as
    // (0.1, -0.2, 0).
    if (onWallB)
        angles->setX(-angles->x());
    return TurnAboutUp(180) * RotationFromRadians(*angles);
}

void Transformation::SetScenePosition(const std::optional<QVector3D>& metres)
{
    // An empty value leaves the stored position alone, as in the other setters.
    if (metres)
        position = VectorTexts(*metres * CentimetresPerMetre);
}

void Transformation::SetSceneRotation(const std::optional<QQuaternion>& value)
{
    if (value)
        rotation = RotationTexts(*value);
}

void Transformation::SetScale(const std::optional<QVector3D>& value)
{
    if (value)
        scale = VectorTexts(*value);
}

std::int32_t Transformation::Hash() const
{
    // Tests for a null id, not an empty one: an id that is empty but not null is still hashed.
    if (id.isNull())
        return 0;
    HashFold hash(HashFold::Of(id), -1880852431);
    hash.Add(carShapes).Add(componentTypes).Add(components).Add(position).Add(positions).Add(rotation);
    // The piece kind takes part, so it separates the inputs of pieces that share a rule's id and
    // placement.
    return hash.Add(static_cast<std::int32_t>(scenePiece)).Value();
}

QString Transformation::ToString() const
{
    return QStringLiteral("%1 %2 | %3").arg(id, VectorText(Position()), VectorText(Rotation()));
}

} // namespace Helvard::Data
