/*
 * Keeps one rotation from head to world that every method updates in place. Motion in the head's
 * axes multiplies it on the right, corrections in the world's axes on the left. `Level` also sets
 * the heading at its first reading.
 */
#include "platform/device/stereo/HeadOrientation.h"

#include <algorithm>
#include <utility>

namespace Helvard::Device {
namespace {

constexpr QVector3D Up(0, 1, 0);

} // namespace

void HeadOrientation::Turn(QVector3D degreesPerSecond, float seconds)
{
    const QQuaternion turn = QQuaternion::fromAxisAndAngle(degreesPerSecond, degreesPerSecond.length() * seconds);
    m_rotation = (m_rotation * turn).normalized();
}

void HeadOrientation::Level(QVector3D acceleration, float seconds)
{
    constexpr float LevellingSeconds = 2;
    if (acceleration.isNull())
        return;
    const bool first = !std::exchange(m_levelled, true);
    const QQuaternion correction = QQuaternion::rotationTo(m_rotation * acceleration, Up);
    // A reading after 0.01 s closes 0.005 of the remaining tilt error.
    m_rotation = (QQuaternion::slerp({}, correction, first ? 1 : seconds / LevellingSeconds) * m_rotation).normalized();
    if (first)
        Recenter();
}

void HeadOrientation::Look(float yaw, float pitch)
{
    constexpr float SteepestPitch = 85;
    const QVector3D angles = m_rotation.toEulerAngles();
    // Short of 90 degrees, where yaw and roll can no longer be told apart.
    m_rotation = QQuaternion::fromEulerAngles(std::clamp(angles.x() + pitch, -SteepestPitch, SteepestPitch),
                                              angles.y() + yaw, 0);
}

void HeadOrientation::Recenter()
{
    m_rotation = QQuaternion::fromAxisAndAngle(Up, -m_rotation.toEulerAngles().y()) * m_rotation;
}

} // namespace Helvard::Device
