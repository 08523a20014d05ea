/*
 * Moves nodes on each frame-loop update: one class copies a tracker's rotation to a camera, the
 * other walks a node where its camera looks while a finger is down.
 */
#include "scene/vr/HeadBehaviours.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"
#include "platform/ui/Input.h"

#include <algorithm>

namespace Helvard::VR {

CameraNonVRTracker::CameraNonVRTracker(Graphics::NodePtr camera)
{
    Connect(&FrameLoop::Instance(), &FrameLoop::Update, this,
            [this, camera = std::move(camera)] { camera->SetLocalRotation(m_tracker.Rotation()); });
}

CardboardController::CardboardController(Graphics::NodePtr node)
    : m_node(std::move(node)), m_target(m_node->WorldPosition())
{
    // A node without this child throws before the update is connected.
    const auto camera = std::ranges::find(m_node->Children(), u"Camera"_s, &Graphics::Node::Name);
    if (camera == m_node->Children().end())
        throw Failure(u"%1 has no child named Camera"_s.arg(m_node->Name()));
    m_camera = *camera;
    Connect(&FrameLoop::Instance(), &FrameLoop::Update, this, &CardboardController::Update);
}

void CardboardController::Update()
{
    // Without any touch the last direction stays; only a lifted or cancelled first touch clears
    // it.
    if (const std::vector<UI::Touch>& touches = UI::Input::Instance().Touches(); !touches.empty()) {
        const bool lifted = touches[0].phase == UI::TouchPhase::Ended || touches[0].phase == UI::TouchPhase::Canceled;
        m_walkDirection = lifted ? QVector3D() : m_camera->Forward();
    }
    const float deltaTime = FrameLoop::Instance().DeltaTime();
    // Dropping the vertical part without rescaling slows the walk when looking up or down: at 60
    // degrees down it runs at half speed.
    m_target += m_walkDirection * QVector3D(1, 0, 1) * moveSpeed * deltaTime;
    // The small addend prevents a division by zero at inertia 0, and the cap keeps a long frame
    // from overshooting the target. Inertia 0.199 and a frame of 0.02 seconds close a tenth of the
    // gap.
    const float share = std::min(deltaTime / (inertia + 0.001F), 1.0F);
    m_node->SetWorldPosition(m_node->WorldPosition() + (m_target - m_node->WorldPosition()) * share);
}

} // namespace Helvard::VR
