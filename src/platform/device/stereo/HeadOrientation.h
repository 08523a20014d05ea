#pragma once

#include <QQuaternion>
#include <QVector3D>

namespace Helvard::Device {

/// How the head is turned, worked out from motion readings. These are in the head's own left-handed axes: x right,
/// y up, z forward.
class HeadOrientation {
public:
    const QQuaternion& Rotation() const { return m_rotation; }

    /// Adds what a gyroscope measured, in degrees a second, over some time.
    void Turn(QVector3D degreesPerSecond, float seconds);
    /// Leans towards what an accelerometer measured, which at rest points up. This is slow enough to ignore the
    /// wearer's steps, and undoes the gyroscope's drift in tilt. The first reading is taken as it is.
    void Level(QVector3D acceleration, float seconds);
    /// Turns right and down by some degrees and keeps the head upright, as a mouse does.
    void Look(float yaw, float pitch);
    /// Makes the present heading the forward one. The tilt stays.
    void Recenter();

private:
    QQuaternion m_rotation;
    bool m_levelled = false;
};

} // namespace Helvard::Device
