/*
 * Turns a socket's stored pose into scene space, where both position and rotation receive a half
 * turn about the up axis, and hashes the socket.
 */
#include "data/models/Socket.h"

#include "data/IHelvardHashable.h"
#include "data/models/PoseTexts.h"
#include "data/reference/DataUtility.h"

namespace Helvard::Data {

QVector3D Socket::Position() const
{
    // Negating x and z is that half turn: (10, 20, 30) becomes (-10, 20, -30).
    return DataUtility::ParseVector(position) * QVector3D(-1, 1, -1);
}

QVector3D Socket::ScenePosition() const
{
    return Position() * MetresPerCentimetre;
}

std::optional<QVector3D> Socket::Rotation() const
{
    return DataUtility::ParseVectorNullable(rotation);
}

std::optional<QQuaternion> Socket::SceneRotation() const
{
    const auto angles = Rotation();
    // The right factor acts first, so the half turn is about the fixed up axis, not the socket's
    // own.
    return angles ? std::optional(TurnAboutUp(180) * RotationFromRadians(*angles)) : std::nullopt;
}

std::int32_t Socket::Hash() const
{
    return HashFold(HashFold::Of(id), -1847895430).Add(position).Value();
}

} // namespace Helvard::Data
