/*
 * Steers the orbiting camera around the car: touches and focus calls set targets on the rig, and
 * `Update` moves the rig towards them each frame. To show one component, `FocusOnComponentType`
 * sets angles and pivot, and `ZoomOnComponentType` then works out the distance from those, so it
 * should come second. The framed bounds are remembered so that `SetFreeHeight` can frame them
 * again when the free part of the picture changes. A drag, a pinch or an explicit zoom drops them,
 * which leaves the view to the user.
 */
#include "scene/camera/CameraController.h"

#include "data/design/ComponentVisualization.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"
#include "platform/core/SmoothDamp.h"
#include "platform/graphics/Stage.h"
#include "platform/ui/Input.h"
#include "scene/materials/ReflectionController.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Helvard::Controllers {

using Graphics::Bounds;

namespace {

constexpr QColor Backdrop(0xEC, 0xEA, 0xE6);

/// While the edit menu is open, the camera stands this much further back.
constexpr float UiZoomOffset = 1.0F;
constexpr float ShiftSmoothing = 0.12F;

/// How much of the free part of the picture a framed component takes, across or up, leaving the rest around it.
constexpr float FramedShare = 0.85F;

Bounds CarBox()
{
    return ReflectionController::Instance().ReflectionBox();
}

/// At the default zoom the whole car is in the picture from every side, whatever its shape and the window's.
float FittingFieldOfView(const Bounds& car, QSizeF screen)
{
    // Metres that the car's outer shell adds to its box.
    constexpr float Casing = 0.14F;
    constexpr float ShareOfHeight = 0.7F;
    constexpr float Distance = CameraRig::DefaultZoom * CameraRig::CameraOffset;

    // The radius reaches the corners of the car's box, so it holds from any yaw. The cap at half
    // the distance keeps the square root and the divisor below above zero.
    const float radius = std::min(std::hypot(car.Extents().x(), car.Extents().z()) + Casing, Distance / 2);
    const auto aspect = static_cast<float>(screen.width() / screen.height());
    // The tangent of the half angle at which a line of sight just touches the circle, turned from
    // across to up by the aspect. At distance 5 and radius 2.5 it is 0.577, which gives 60 degrees
    // in a square window.
    const float byWidth = radius / std::sqrt(Distance * Distance - radius * radius) / aspect;
    // Measured to the nearest point of the circle, where the car looks tallest; the car then takes
    // at most 0.7 of the height.
    const float byHeight = car.Extents().y() / (Distance - radius) / ShareOfHeight;
    return std::clamp(2 * qRadiansToDegrees(std::atan(std::max(byWidth, byHeight))), 30.0F, 80.0F);
}

/// Metres from `pivot` at which the camera, turned by `rotation` and looking at the pivot, sees every corner of `box`
/// within the given tangents of the half angles of view about its axis.
float FramingDistance(const Bounds& box, QVector3D pivot, QQuaternion rotation, float tanAcross, float tanUp)
{
    const QVector3D right = rotation.rotatedVector({1, 0, 0});
    const QVector3D up = rotation.rotatedVector({0, 1, 0});
    const QVector3D forward = rotation.rotatedVector({0, 0, 1});
    float distance = 0;
    for (const QVector3D corner : box.Corners()) {
        const QVector3D offset = corner - pivot;
        const float depth = QVector3D::dotProduct(offset, forward);
        // A corner lies distance + depth in front of the camera, and its sideways offset may be at
        // most that times the tangent. A corner 1 to the right and 0.4 nearer than the pivot, with
        // a tangent of 0.5, needs 1 / 0.5 + 0.4 = 2.4.
        distance = std::max({distance, std::abs(QVector3D::dotProduct(offset, right)) / tanAcross - depth,
                             std::abs(QVector3D::dotProduct(offset, up)) / tanUp - depth});
    }
    return distance;
}

// Empty without a current design, or if the design lacks the component; the callers then report
// false and leave the camera alone.
std::optional<QString> TypeOfComponent(const QString& componentId)
{
    const Data::DesignPtr design = Data::DataStore::Instance().CurrentDesign();
    const auto choice = design ? design->TryGetComponent(componentId) : nullptr;
    return choice ? std::optional(choice->componentType) : std::nullopt;
}

} // namespace

CameraController::CameraController() : m_shadow(Graphics::Stage::Instance().World().Root())
{
    m_camera.layers |= Graphics::LayerBit(GroundShadow::Layer);
    m_camera.clearColor = Backdrop;
    auto* reflections = &ReflectionController::Instance();
    Connect(reflections, &ReflectionController::ProbeStarted, this, [this] { TemporarilySwitchCamera(false); });
    Connect(reflections, &ReflectionController::ProbeFinished, this, [this] { TemporarilySwitchCamera(true); });
    Connect(&FrameLoop::Instance(), &FrameLoop::Update, this, &CameraController::Update);
}

// Touches come first, so that the rig moves by this frame's targets. With 0.6 of the height free,
// the vertical shift settles at (0.6 - 1) / 2 = -0.2.
void CameraController::Update()
{
    const float deltaTime = FrameLoop::Instance().DeltaTime();
    if (CameraActive())
        ReadTouches();
    m_shadow.PlaceUnder(CarBox());
    m_rig.Advance(TargetPosition(), deltaTime);
    // Worked out afresh each frame, so a resized window or another car shape takes effect at once.
    m_camera.fieldOfView = FittingFieldOfView(CarBox(), Graphics::Stage::Instance().ScreenSize());
    // The pivot stands in the middle of the free part of the picture.
    m_camera.shift.setY(SmoothDamp(static_cast<float>(m_camera.shift.y()), (FreeHeight() - 1) / 2, m_shiftVelocity,
                                   ShiftSmoothing, deltaTime, 0.0005F));
}

void CameraController::ReadTouches()
{
    const UI::Input* input = UI::Input::Find();
    if (!input)
        return;
    const std::vector<UI::Touch>& touches = input->Touches();

    // A drag counts only if its finger came down outside the UI. A second finger ends it, so the
    // one left over after a pinch does not turn the camera until it is lifted and set down again.
    if (touches.size() != 1 || touches[0].phase == UI::TouchPhase::Ended ||
        touches[0].phase == UI::TouchPhase::Canceled)
        m_validRotateTouchStarted = false;
    else if (touches[0].phase == UI::TouchPhase::Began)
        m_validRotateTouchStarted = !touches[0].overUi;
    else if (m_validRotateTouchStarted && !touches[0].deltaPosition.isNull()) {
        // The user's view from here on.
        m_framed.reset();
        // Otherwise a later `Frame` would turn the view back to the pitch of the last focus.
        m_aimedPitch.reset();
        m_rig.Drag(touches[0].deltaPosition);
    }

    if (touches.size() == 2 && !touches[0].overUi && !touches[1].overUi) {
        const QLineF now(touches[0].position, touches[1].position);
        // The earlier positions are the present ones less this frame's movement. Fingers that go
        // from 100 apart to 80 give an approach of 20; spreading them gives a negative one.
        const QLineF before(now.p1() - touches[0].deltaPosition, now.p2() - touches[1].deltaPosition);
        if (const auto approach = static_cast<float>(before.length() - now.length()); approach != 0) {
            m_framed.reset();
            m_rig.Pinch(approach);
        }
    }
}

QVector3D CameraController::TargetPosition() const
{
    return m_positionOverride.value_or(CarBox().Center());
}

void CameraController::ResetRotation(bool snap)
{
    m_aimedPitch.reset();
    m_rig.targetAngles = CameraRig::DefaultAngles;
    m_rig.pitchOverride.reset();
    if (snap)
        m_rig.SnapAngles();
}

void CameraController::SetTargetZoom(float zoom)
{
    // Without this, the next `SetFreeHeight` would replace the zoom with one that frames the old
    // component.
    m_framed.reset();
    m_rig.targetZoom = zoom;
}

void CameraController::ResetZoom(bool snap)
{
    m_framed.reset();
    // Takes over the height that `SetFreeHeight` only noted while nothing was framed.
    m_freeHeight = m_reportedHeight;
    m_rig.targetZoom = CameraRig::DefaultZoom + (m_uiCameraMode ? UiZoomOffset : 0);
    if (snap)
        m_rig.SnapZoom(CameraRig::DefaultZoom);
}

std::optional<Bounds> CameraController::ShownBounds(const QString& type) const
{
    // Without a bounds callback, or with a box less than a centimetre across its diagonal, the
    // component counts as not shown.
    const Bounds bounds = m_boundsOf ? m_boundsOf(type) : Bounds{};
    return bounds.Size().length() < 0.01F ? std::nullopt : std::optional(bounds);
}

bool CameraController::FocusOnComponentType(const QString& type, bool ignoreConstraints, bool pivotToComponent,
                                            std::optional<Curve> overrideCurve)
{
    const std::optional<Bounds> bounds = ShownBounds(type);
    if (!bounds)
        return false;

    // For a component right at the car's centre this is the zero vector, which gives yaw 0 and
    // pitch 0.
    const QVector3D direction = (bounds->Center() - CarBox().Center()).normalized();
    // Almost straight above or below, a small sideways offset would swing the yaw at random, so it
    // is set to 0 unless the caller ignores constraints.
    const bool neutralYaw = std::abs(direction.y()) > 0.8F && !ignoreConstraints;
    if (neutralYaw)
        Log::Info(u"Using neutral yaw"_s);
    m_rig.TurnTowards(neutralYaw ? 0 : qRadiansToDegrees(std::atan2(direction.x(), direction.z())));

    // A component with direction y 0.5 gives a pitch of -30 degrees. The clamp guards against
    // rounding past 1, for which `asin` has no value.
    m_aimedPitch = -qRadiansToDegrees(std::asin(std::clamp(direction.y(), -1.0F, 1.0F)));
    // A curve for the component's own view also sets how far this turn may go.
    m_rig.pitchOverride = std::move(overrideCurve);
    // Only the target is limited. The aimed pitch keeps its full value, so that `Frame` can apply
    // the limit anew at another zoom.
    m_rig.targetAngles.setY(std::clamp(*m_aimedPitch, -m_rig.PitchLimit(), m_rig.PitchLimit()));
    m_positionOverride = pivotToComponent ? std::optional(bounds->Center()) : std::nullopt;
    return true;
}

bool CameraController::FocusOnComponent(const QString& componentId, bool ignoreConstraints)
{
    const std::optional<QString> type = TypeOfComponent(componentId);
    return type && FocusOnComponentType(*type, ignoreConstraints);
}

bool CameraController::ZoomOnComponentType(const QString& type)
{
    const std::optional<Bounds> bounds = ShownBounds(type);
    if (!bounds)
        return false;
    // Kept for `SetFreeHeight`, which frames the same bounds again whenever the free height is
    // reported.
    m_framed = bounds;
    m_freeHeight = m_reportedHeight;
    Frame(*bounds);
    return true;
}

// Only clears state: the next `ResetZoom` leaves out the edit menu's offset, and `SetFreeHeight`
// no longer reframes. The present zoom target stays as it is.
void CameraController::PlayVerticalCloseAnimation()
{
    m_uiCameraMode = false;
    m_framed.reset();
}

void CameraController::SetFreeHeight(float fraction)
{
    // The lower bound keeps the framing from dividing by a tangent of zero. With nothing framed
    // the value is only noted, so the picture does not shift yet.
    m_reportedHeight = std::clamp(fraction, 0.1F, 1.0F);
    if (m_framed) {
        m_freeHeight = m_reportedHeight;
        Frame(*m_framed);
    }
}

void CameraController::Frame(const Bounds& bounds)
{
    const QSizeF screen = Graphics::Stage::Instance().ScreenSize();
    // Uses the field of view that fits the car, the same one that `Update` gives the camera, so
    // the distance suits the picture to be drawn.
    const float tanUp = std::tan(qDegreesToRadians(FittingFieldOfView(CarBox(), screen) / 2));
    const float tanAcross = tanUp * static_cast<float>(screen.width() / screen.height());
    // The pitch limit depends on the zoom, and the framing on the pitch; they settle within a few rounds.
    for (int round = 0; round < 3; ++round) {
        // Each round starts from the pitch aimed at, since the limit of the round before belonged
        // to another zoom and may have cut off too much.
        if (m_aimedPitch)
            m_rig.targetAngles.setY(*m_aimedPitch);
        m_rig.KeepTargetsWithinLimits();
        const QQuaternion rotation = QQuaternion::fromEulerAngles(m_rig.targetAngles.y(), m_rig.targetAngles.x(), 0);
        // With an upward tangent of 0.5 and 0.6 of the height free, the box must fit within 0.5 *
        // 0.6 * 0.85 = 0.255. The division turns metres into zoom.
        m_rig.targetZoom = FramingDistance(bounds, TargetPosition(), rotation, tanAcross * FramedShare,
                                           tanUp * FreeHeight() * FramedShare) /
                           CameraRig::CameraOffset;
        m_rig.KeepTargetsWithinLimits();
    }
}

bool CameraController::ZoomOnComponent(const QString& componentId)
{
    const std::optional<QString> type = TypeOfComponent(componentId);
    return type && ZoomOnComponentType(*type);
}

Graphics::Ray CameraController::GetCameraRay(QPointF screenPoint) const
{
    // If `m_arCamera` is set, screen points are read through it, and the rig's angles, zoom and
    // shift play no part.
    const Graphics::Camera& camera = m_arCamera ? *m_arCamera : m_camera;
    return camera.RayThrough(screenPoint, Graphics::Stage::Instance().ScreenSize());
}

} // namespace Helvard::Controllers
