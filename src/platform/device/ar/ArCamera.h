#pragma once

#include "platform/device/ar/ArSession.h"
#include "platform/device/ar/ArSessionOrigin.h"
#include "platform/graphics/StageCamera.h"

namespace Helvard::Device {

/// For what lies in the room, such as the placement aids and the placed car's shadow on the surface, which neither
/// reflections nor other cameras show.
inline constexpr int ArAidLayer = 20;

/// Shows the scene from where the device's camera is, over that camera's picture and in the room's light.
class ArCamera final : public Graphics::StageCamera {
public:
    /// Both must outlive it. It is off at first.
    ArCamera(const ArSession& session, const ArSessionOrigin& origin);

    /// Switching it off also gives the scene its own light back.
    void SetEnabled(bool on);

    /// Where the ray under a point of the window meets the marker's plane, in session space. The pose stands upright
    /// and looks away from the viewer. Empty while the session is not tracking, and beyond a few metres.
    std::optional<Pose> RaycastPlane(QPointF screenPoint) const;

private:
    void ShowFrame();

    const ArSession& m_session;
    const ArSessionOrigin& m_origin;
};

} // namespace Helvard::Device
