#pragma once

#include "platform/device/ar/ArCamera.h"
#include "platform/device/ar/ArPlaneVisualizer.h"

namespace Helvard::AR {

/// Looks for a surface in the centre of the screen, and marks the spot. An aim on the marker or beside it marks the
/// marker's centre, where the customer laid it for the car. It is off at first.
class ARTargeter final : public QObject {
    Q_OBJECT

public:
    /// All three must outlive it.
    ARTargeter(const Device::ArSession& session, const Device::ArSessionOrigin& origin, const Device::ArCamera& camera);

    void SetEnabled(bool enabled);
    /// The hint is smaller on a table.
    void SetTabletopMode(bool tabletopMode);
    /// The placement aids are the hint and the plane's visual. While they are hidden no new surface is reported.
    void SetShowPlacementHelpers(bool shown);
    /// Forgets the surface and shows the placement aids.
    void Reset();

    bool TargetingValidSurface() const { return m_targetingValidSurface; }
    /// The targeted pose, in session space. Empty, after an error line, when there is none.
    std::optional<Device::Pose> ClosestPointOnAr() const;

    /// Force the outcome until the next frame; the forced target is the marker's centre.
    void EnterValidSurface() { Target(Device::Pose{}); }
    void ExitValidSurface() { Target(std::nullopt); }

signals:
    void OnEnteredValidSurface();
    void OnExitedValidSurface();

private:
    void Update();
    void Target(const std::optional<Device::Pose>& hit);
    void SetTargetingValidSurface(bool valid);
    void RefreshAids();

    const Device::ArCamera& m_camera;
    const float m_markerSize;
    Device::ArPlaneVisualizer m_arSurfaceVisualizer;
    Graphics::NodePtr m_placementHint;
    std::optional<Device::Pose> m_hit;
    bool m_enabled = false;
    bool m_targetingValidSurface = false;
    bool m_showPlacementHelpers = false;
};

} // namespace Helvard::AR
