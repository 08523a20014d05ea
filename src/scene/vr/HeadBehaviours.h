#pragma once

// Small behaviours for a head-tracked scene. Each acts in every frame for as long as it exists.

#include "platform/device/stereo/HeadTracker.h"
#include "platform/graphics/Node.h"

namespace Helvard::VR {

/// Turns a camera's node with the device, without the stereo view.
class CameraNonVRTracker final : public QObject {
public:
    explicit CameraNonVRTracker(Graphics::NodePtr camera);

    void Recenter() { m_tracker.Recenter(); }

private:
    Device::HeadTracker m_tracker{Device::HeadTracker::Source::Sensors};
};

/// Walks a node, with inertia, where its child "Camera" looks, while a finger rests on the screen.
class CardboardController final : public QObject {
public:
    /// Throws `Failure` without such a child.
    explicit CardboardController(Graphics::NodePtr node);

    /// Metres a second.
    float moveSpeed = 2;
    /// Seconds.
    float inertia = 0.2F;

private:
    void Update();

    Graphics::NodePtr m_node;
    Graphics::NodePtr m_camera;
    QVector3D m_target;
    QVector3D m_walkDirection;
};

} // namespace Helvard::VR
