#include "scene/camera/CameraRig.h"

#include "platform/core/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace Helvard::Controllers {

namespace {

/// Seconds.
constexpr float Smoothing = 0.2F;
constexpr float DegreesPerPixel = 0.25F;
constexpr float PinchPerPixel = 0.05F;
constexpr float ZoomSensitivity = 0.2F;

/// Inside the car the camera may look at the floor or the ceiling; from outside, they would hide the rest.
const Curve& PitchConstraintCurve()
{
    static const Curve Limits{{0, 75}, {0.05F, 60, -500}, {0.15F, 28, -130}, {0.25F, 20, -20}, {1, 14}};
    return Limits;
}

} // namespace

CameraRig::CameraRig(Graphics::Node& camera)
{
    camera.SetParent(m_node.get());
    camera.SetLocalPosition({0, 0, -CameraOffset});
}

float CameraRig::PitchLimit() const
{
    // By the target, so that the pitch that a focus aims at is not cut back while the camera glides to its zoom.
    return std::abs((pitchOverride ? *pitchOverride : PitchConstraintCurve()).Evaluate(targetZoom / PitchCurveZoom));
}

void CameraRig::Drag(QPointF movement)
{
    targetAngles += QVector2D(movement) * DegreesPerPixel;
}

void CameraRig::Pinch(float approach)
{
    // A factor, not a step: a large or sudden pinch cannot overshoot a limit, and apart and back is where it began.
    targetZoom =
        std::clamp(targetZoom * std::exp(approach * PinchPerPixel * ZoomSensitivity), NearestZoom, FarthestZoom);
}

void CameraRig::TurnTowards(float yaw)
{
    const float turn = std::remainder(yaw - targetAngles.x(), 360.0F);
    targetAngles[0] += turn == -180 ? 180 : turn;
}

void CameraRig::SnapAngles()
{
    m_angles = targetAngles;
    m_angleVelocities = {};
}

void CameraRig::KeepTargetsWithinLimits()
{
    targetZoom = std::clamp(targetZoom, NearestZoom, FarthestZoom);
    targetAngles.setY(std::clamp(targetAngles.y(), -PitchLimit(), PitchLimit()));
}

void CameraRig::Advance(QVector3D pivot, float deltaTime)
{
    KeepTargetsWithinLimits();

    m_angles = SmoothDamp(m_angles, targetAngles, m_angleVelocities, Smoothing, deltaTime, 0.02F);
    m_zoom = SmoothDamp(m_zoom, targetZoom, m_zoomVelocity, Smoothing, deltaTime, 0.001F);
    m_node->SetLocalPosition(
        SmoothDamp(m_node->LocalPosition(), pivot, m_positionVelocity, Smoothing, deltaTime, 0.0005F));
    m_node->SetLocalRotation(QQuaternion::fromEulerAngles(m_angles.y(), m_angles.x(), 0));
    m_node->SetLocalScale({m_zoom, m_zoom, m_zoom});
}

} // namespace Helvard::Controllers
