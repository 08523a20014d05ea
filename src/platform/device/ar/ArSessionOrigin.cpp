/*
 * Places AR content by moving the room: the pivot takes the content's position and the needed
 * turn, and its child, the session space, holds the offset to the session pose, with the anchors
 * below it.
 */
#include "platform/device/ar/ArSessionOrigin.h"

#include "platform/graphics/Stage.h"

namespace Helvard::Device {

using Graphics::Node;

ArSessionOrigin::ArSessionOrigin()
    : m_pivot(Node::Create(u"AR origin"_s, &Graphics::Stage::Instance().World().Root())),
      m_sessionSpace(Node::Create(u"AR session space"_s, m_pivot.get()))
{
}

ArSessionOrigin::~ArSessionOrigin()
{
    m_pivot->Detach();
}

Graphics::NodePtr ArSessionOrigin::AddAnchor(const Pose& sessionPose) const
{
    Graphics::NodePtr anchor = Node::Create(u"AR anchor"_s, m_sessionSpace.get());
    anchor->SetLocalPosition(sessionPose.position);
    anchor->SetLocalRotation(sessionPose.rotation);
    return anchor;
}

void ArSessionOrigin::MakeContentAppearAt(const Node& content, const Pose& sessionPose)
{
    m_pivot->SetWorldPosition(content.WorldPosition());
    // A pose at (0, 0, 2) gives (0, 0, -2), which puts that point of the session exactly on the
    // pivot.
    m_sessionSpace->SetLocalPosition(-sessionPose.position);
    MakeContentAppearAt(content, sessionPose.rotation);
}

void ArSessionOrigin::MakeContentAppearAt(const Node& content, const QQuaternion& sessionRotation)
{
    // Solves pivot * sessionRotation = content rotation; conjugated() is the inverse for unit
    // quaternions only.
    m_pivot->SetWorldRotation(content.WorldRotation() * sessionRotation.conjugated());
}

} // namespace Helvard::Device
