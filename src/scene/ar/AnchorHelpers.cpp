/*
 * Sets the world pose of a node in each late update, either to the anchor's pose or to the
 * camera's pose as seen from the anchor. A frame is skipped while a pointer it needs is empty, so
 * the public ones can be filled in later.
 */
#include "scene/ar/AnchorHelpers.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"

#include <QPointer>

namespace Helvard::AR {

AnchorFollower::AnchorFollower(Graphics::NodePtr node, const Device::ArSession& session)
{
    // Turns null when the session is destroyed, so the following stops instead of reading a dead
    // object.
    const QPointer tracker(&session);
    Connect(&FrameLoop::Instance(), &FrameLoop::LateUpdate, this, [this, node = std::move(node), tracker] {
        if (!targetRefPoint || !tracker || tracker->State() != Device::ArSessionState::SessionTracking)
            return;
        if (followType != AnchorFollowType::Rotation)
            node->SetWorldPosition(targetRefPoint->WorldPosition());
        if (followType != AnchorFollowType::Position)
            node->SetWorldRotation(targetRefPoint->WorldRotation());
    });
}

ElevatorArCameraUpdater::ElevatorArCameraUpdater(Graphics::NodePtr node)
{
    Connect(&FrameLoop::Instance(), &FrameLoop::LateUpdate, this, [this, node = std::move(node)] {
        if (!anchor || !arCamera)
            return;
        // An unturned, unscaled anchor at x = 1 and a camera at x = 3 give the node x = 2.
        node->SetWorldPosition(anchor->WorldMatrix().inverted().map(arCamera->WorldPosition()));
        node->SetWorldRotation(anchor->WorldRotation().conjugated() * arCamera->WorldRotation());
    });
}

} // namespace Helvard::AR
