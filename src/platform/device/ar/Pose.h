#pragma once

#include <QQuaternion>
#include <QVector3D>

namespace Helvard::Device {

/// Where something is and how it is turned, in the scene's left-handed axes.
struct Pose {
    QVector3D position;
    QQuaternion rotation;

    /// From the posed thing's own space into the space that the pose is given in.
    QVector3D Map(QVector3D point) const { return rotation * point + position; }
    Pose Inverted() const { return {rotation.conjugated() * -position, rotation.conjugated()}; }
};

} // namespace Helvard::Device
