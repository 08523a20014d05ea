#pragma once

#include "platform/core/ControllerBehaviour.h"
#include "platform/core/Curve.h"
#include "platform/graphics/Ray.h"
#include "platform/graphics/StageCamera.h"
#include "scene/camera/CameraRig.h"
#include "scene/camera/GroundShadow.h"

#include <QPointF>

#include <functional>
#include <optional>

namespace Helvard::Controllers {

/// The orbit camera of the 3D view: one finger turns it about the car, two zoom it. Angles are degrees.
/// Needs the `Graphics::Stage` and the `ReflectionController`, whose box it circles.
class CameraController final : public ControllerBehaviour<CameraController> {
    Q_OBJECT

public:
    /// The box around the shown meshes of a component type; empty when there are none.
    using BoundsSource = std::function<Graphics::Bounds(const QString& componentType)>;

    CameraController();
    /// Without one, no component can be focused.
    void SetBoundsSource(BoundsSource source) { m_boundsOf = std::move(source); }

    Graphics::StageCamera& MainCamera() { return m_camera; }
    bool CameraActive() const { return m_camera.enabled; }
    void SetCameraActive(bool active) { m_camera.enabled = active; }
    /// While off, the last picture stays on the screen.
    void TemporarilySwitchCamera(bool on) { m_camera.paused = !on; }

    /// (yaw, pitch).
    QVector2D TargetAngles() const { return m_rig.targetAngles; }
    void SetTargetAngles(QVector2D angles) { m_rig.targetAngles = angles; }
    float TargetZoom() const { return m_rig.targetZoom; }
    void SetTargetZoom(float zoom);
    /// The point that the camera circles.
    QVector3D TargetPosition() const;

    void ResetRotation(bool snap = false);
    void ResetZoom(bool snap = false);
    void ResetFocus() { m_positionOverride.reset(); }

    /// Turns towards a component type; false, and no change, when none of it is shown. `ignoreConstraints` keeps the
    /// yaw towards what lies nearly above or below the centre. `overrideCurve` gives the largest pitch by relative
    /// zoom until the next focus or reset, this focus's included.
    bool FocusOnComponentType(const QString& type, bool ignoreConstraints = false, bool pivotToComponent = false,
                              std::optional<Curve> overrideCurve = {});
    /// For a component of the current design.
    bool FocusOnComponent(const QString& componentId, bool ignoreConstraints = false);
    /// Zooms so that the component type, seen from the target angles, fills the picture; while the edit menu is open,
    /// the part of it above the panel, also when the panel's height changes later. False, and no change, when none of
    /// it is shown. Holds until the zoom is set or reset, or the user zooms or turns.
    bool ZoomOnComponentType(const QString& type);
    bool ZoomOnComponent(const QString& componentId);

    /// Slides the picture up, into the part of the screen above the edit menu, and back.
    void PlayVerticalOpenAnimation() { m_uiCameraMode = true; }
    void PlayVerticalCloseAnimation();
    /// How much of the screen's height, from its top, the edit panel leaves free. The picture follows it while the
    /// zoom frames a component, and takes it up when the zoom is reset; else it stays, so that the car does not move
    /// between screens that change nothing on it.
    void SetFreeHeight(float fraction);

    /// The shadow under the car. Shown with the car's objects alone, so that it never comes into view before them.
    void ShowShadow(bool shown) { m_shadow.SetShown(shown); }

    /// The ray under a point of the window.
    Graphics::Ray GetCameraRay(QPointF screenPoint) const;
    /// While AR is in use, rays come from this camera. Set null before it ends.
    void SetArCamera(const Graphics::Camera* camera) { m_arCamera = camera; }

private:
    void Update();
    void ReadTouches();
    std::optional<Graphics::Bounds> ShownBounds(const QString& type) const;
    float FreeHeight() const { return m_uiCameraMode ? m_freeHeight : 1; }
    void Frame(const Graphics::Bounds& bounds);

    Graphics::StageCamera m_camera;
    CameraRig m_rig{*m_camera.node};
    GroundShadow m_shadow;
    BoundsSource m_boundsOf;
    const Graphics::Camera* m_arCamera = nullptr;
    std::optional<QVector3D> m_positionOverride;
    /// What the zoom keeps framed.
    std::optional<Graphics::Bounds> m_framed;
    /// The pitch that the last focus would have taken without limits. A framing gets as close to it as the limits at
    /// its zoom allow.
    std::optional<float> m_aimedPitch;
    /// As the edit menu leaves it: reported, and followed.
    float m_reportedHeight = 0.58F;
    float m_freeHeight = m_reportedHeight;
    bool m_validRotateTouchStarted = false;
    bool m_uiCameraMode = false;
    float m_shiftVelocity = 0;
};

} // namespace Helvard::Controllers
