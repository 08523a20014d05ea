/*
 * Turns the middle of the screen into a placement target, once in each late update. `Update` casts
 * the ray, `Target` stores the outcome in `m_hit` and moves the hint, and
 * `SetTargetingValidSurface` turns a change into a signal. An outcome forced from outside takes
 * the same path from `Target` on. The aids are visible only while the targeter is enabled and the
 * helpers are switched on.
 */
#include "scene/ar/ARTargeter.h"

#include "platform/graphics/Decal.h"
#include "platform/graphics/Stage.h"

#include <QPainter>
#include <QPainterPath>

namespace Helvard::AR {
namespace {

constexpr QColor HintColor(0x19, 0xB5, 0xAE);
// In metres.
constexpr float TabletopHintSize = 0.22F;
constexpr float FullSizeHintSize = 0.4F;

/// A ring around a spot, with a point on the side where the door will be.
void PaintHint(QPainter& painter)
{
    QPainterPath ring;
    ring.addEllipse({}, 0.78, 0.78);
    // With the path's default odd-even fill the inner circle becomes a hole, which leaves a band
    // 0.1 wide.
    ring.addEllipse({}, 0.68, 0.68);
    painter.drawPath(ring);
    painter.drawEllipse({}, 0.1, 0.1);
    painter.drawPolygon(QPolygonF({{-0.2, 0.73}, {0.2, 0.73}, {0, 0.98}}));
    painter.setOpacity(0.25);
    painter.drawEllipse({}, 0.7, 0.7);
}

} // namespace

ARTargeter::ARTargeter(const Device::ArSession& session, const Device::ArSessionOrigin& origin,
                       const Device::ArCamera& camera)
    : m_camera(camera), m_markerSize(session.MarkerSize()), m_arSurfaceVisualizer(session, origin),
      m_placementHint(Graphics::MakeDecal(1, HintColor, PaintHint))
{
    m_placementHint->SetParent(&origin.SessionSpace());
    m_placementHint->SetLayer(Device::ArAidLayer);
    SetTabletopMode(false);
    RefreshAids();
    Connect(&FrameLoop::Instance(), &FrameLoop::LateUpdate, this, &ARTargeter::Update);
}

void ARTargeter::SetEnabled(bool enabled)
{
    // Set before `Target`, whose `RefreshAids` reads it. The target is cleared either way, so a
    // surface found earlier counts as lost.
    m_enabled = enabled;
    Target(std::nullopt);
}

void ARTargeter::SetTabletopMode(bool tabletopMode)
{
    m_placementHint->SetLocalScale(QVector3D(1, 1, 1) * (tabletopMode ? TabletopHintSize : FullSizeHintSize));
}

void ARTargeter::SetShowPlacementHelpers(bool shown)
{
    m_showPlacementHelpers = shown;
    RefreshAids();
}

void ARTargeter::Reset()
{
    SetTargetingValidSurface(false);
    SetShowPlacementHelpers(true);
}

std::optional<Device::Pose> ARTargeter::ClosestPointOnAr() const
{
    if (!m_hit)
        Log::Error(u"Tried to get closest pose in AR but there are none"_s);
    return m_hit;
}

void ARTargeter::Update()
{
    if (!m_enabled)
        return;
    // The snap below changes only the position; the plane's rotation stays. With a marker size of
    // 0.2, a hit 0.15 from the origin moves onto it and one at 0.3 stays.
    std::optional<Device::Pose> hit =
        m_camera.RaycastPlane(QRectF({}, Graphics::Stage::Instance().ScreenSize()).center());
    // The session space is the marker's: its centre is the origin.
    if (hit && hit->position.length() < m_markerSize)
        hit->position = {};
    Target(hit);
}

void ARTargeter::Target(const std::optional<Device::Pose>& hit)
{
    m_hit = hit;
    if (hit) {
        m_placementHint->SetLocalPosition(hit->position);
        m_placementHint->SetLocalRotation(hit->rotation);
    }
    RefreshAids();
    // A loss is reported even while the helpers are hidden, but a find is not. `m_hit` follows the
    // ray either way.
    if (!hit || m_showPlacementHelpers)
        SetTargetingValidSurface(hit.has_value());
}

void ARTargeter::SetTargetingValidSurface(bool valid)
{
    // The flag changes before the signal goes out, so a slot that asks `TargetingValidSurface`
    // gets the new value.
    if (std::exchange(m_targetingValidSurface, valid) == valid)
        return;
    if (valid) {
        Log::Info(u"AR targeter targeting valid surface"_s);
        emit OnEnteredValidSurface();
    } else {
        Log::Info(u"AR targeter lost valid surface"_s);
        emit OnExitedValidSurface();
    }
}

void ARTargeter::RefreshAids()
{
    const bool shown = m_enabled && m_showPlacementHelpers;
    m_arSurfaceVisualizer.SetShown(shown);
    m_placementHint->SetActive(shown && m_hit);
}

} // namespace Helvard::AR
