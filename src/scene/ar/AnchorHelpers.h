#pragma once

// Behaviours that tie a node to an anchor. Each acts late in every frame for as long as it exists.

#include "platform/device/ar/ArSession.h"
#include "platform/graphics/Node.h"

namespace Helvard::AR {

/// Gives its node the pose of an anchor, while the session is tracking.
class AnchorFollower final : public QObject {
public:
    enum class AnchorFollowType { Position = 0, Rotation = 1, Both = 2 };

    AnchorFollower(Graphics::NodePtr node, const Device::ArSession& session);

    AnchorFollowType followType = AnchorFollowType::Both;
    Graphics::NodePtr targetRefPoint;
};

/// Gives its node the pose that the AR camera has relative to an anchor.
class ElevatorArCameraUpdater final : public QObject {
public:
    explicit ElevatorArCameraUpdater(Graphics::NodePtr node);

    Graphics::NodePtr anchor;
    Graphics::NodePtr arCamera;
};

} // namespace Helvard::AR
