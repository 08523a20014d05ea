#pragma once

#include "platform/device/ar/Pose.h"
#include "platform/graphics/Node.h"

namespace Helvard::Device {

/// Where the session space lies in the scene. Content is placed in the room by moving and scaling the room around it,
/// so that the content, with its lighting and its reflections, stays as it is.
class ArSessionOrigin {
public:
    /// Needs the `Graphics::Stage`.
    ArSessionOrigin();
    ~ArSessionOrigin();
    Q_DISABLE_COPY_MOVE(ArSessionOrigin)

    /// The local poses of its children are in session space.
    Graphics::Node& SessionSpace() const { return *m_sessionSpace; }
    /// A node that keeps its place in the room until it is detached.
    Graphics::NodePtr AddAnchor(const Pose& sessionPose) const;

    /// Makes `content` appear at a pose of the session space.
    void MakeContentAppearAt(const Graphics::Node& content, const Pose& sessionPose);
    /// Turns it where it is.
    void MakeContentAppearAt(const Graphics::Node& content, const QQuaternion& sessionRotation);

    /// Metres of the scene for each metre of the room: content appears at 1 / scale, on the same spot.
    float Scale() const { return m_pivot->LocalScale().x(); }
    void SetScale(float scale) { m_pivot->SetLocalScale({scale, scale, scale}); }

private:
    /// Lies on the content, so that scaling and turning leave it on its spot.
    Graphics::NodePtr m_pivot;
    Graphics::NodePtr m_sessionSpace;
};

} // namespace Helvard::Device
