/*
 * Runs on each update of the frame loop: the scale swings around the one the node had at the
 * start, while the rotation is advanced from its current value.
 */
#include "scene/visualization/Debug3DAnimation.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"

#include <algorithm>
#include <cmath>

namespace Helvard::DevelopmentUtilities {

Debug3DAnimation::Debug3DAnimation(Graphics::NodePtr node)
    : m_node(std::move(node)), m_initialScale(m_node->LocalScale())
{
    Connect(&FrameLoop::Instance(), &FrameLoop::Update, this, &Debug3DAnimation::Update);
}

void Debug3DAnimation::Update()
{
    const float deltaTime = FrameLoop::Instance().DeltaTime();
    m_phase += m_direction * speed * deltaTime;
    // The direction is set by the side that was passed, not negated, so a second frame outside 0
    // to 1 still heads back. The clamp below hides the overshoot: at phase 1.1 with scaleDiff 0.25
    // the factor stays 0.75.
    if (m_phase < 0 || m_phase > 1)
        m_direction = m_phase < 0 ? 1 : -1;

    m_node->SetLocalScale(m_initialScale * std::lerp(1 + scaleDiff, 1 - scaleDiff, std::clamp(m_phase, 0.0F, 1.0F)));
    m_node->SetLocalRotation(m_node->LocalRotation() * QQuaternion::fromEulerAngles(0, rotationSpeed * deltaTime, 0));
}

} // namespace Helvard::DevelopmentUtilities
