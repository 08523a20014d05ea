#include "ui/toolkit/finishes/SnapScroller.h"

#include "app/services/HapticsController.h"
#include "platform/ui/Scrolling.h"

#include <algorithm>
#include <cmath>

namespace Helvard::UI {

namespace {

/// The share of the way that a glide covers in a second, were it not slowing down.
constexpr float SnappingSpeed = 10;
constexpr qreal ArrivalDistance = 2.5;
/// How far the view has to move past a row before that arms the next tick.
constexpr qreal ClosenessThreshold = 15;
constexpr float SecondsBetweenTicks = 0.05f;

void Tick()
{
    Controllers::HapticsController::Instance().Vibrate(HapticKind::Selection);
}

} // namespace

std::vector<QQuickItem*> SnapScroller::Rows() const
{
    std::vector<QQuickItem*> rows;
    std::ranges::copy_if(content->childItems(), std::back_inserter(rows), &QQuickItem::isVisible);
    return rows;
}

QQuickItem* SnapScroller::ClosestRow() const
{
    const std::vector<QQuickItem*> rows = Rows();
    const qreal offset = ScrollOffset(*list);
    return rows.empty() ? content : std::ranges::min(rows, {}, [&](auto* row) { return std::abs(row->y() - offset); });
}

qreal SnapScroller::ClosestRestingOffset() const
{
    const qreal offset = ScrollOffset(*list);
    const qreal end = ScrollRange(*list);
    const qreal atRow = std::clamp(ClosestRow()->y(), 0.0, end);
    // Without resting at the end too, the lower part of the last row could never be kept in view.
    return std::abs(end - offset) < std::abs(atRow - offset) ? end : atRow;
}

void SnapScroller::GlideTo(qreal offset)
{
    m_target = std::max(offset, 0.0);
    m_targetReached = false;
}

void SnapScroller::JumpTo(qreal offset)
{
    SetScrollOffset(*list, offset);
    m_target = ScrollOffset(*list);
    m_targetReached = true;
}

void SnapScroller::BeginDrag()
{
    if (!useSnapping)
        return;
    m_dragging = m_vibrateOnClosestRow = m_firstDragDone = true;
    m_previousClosestRow = ClosestRow();
}

void SnapScroller::EndDrag()
{
    m_dragging = false;
    if (useSnapping)
        GlideTo(ClosestRestingOffset());
}

void SnapScroller::Update(float deltaTime)
{
    if (!useSnapping)
        return;
    // Once at its target the list is left alone, so that the wheel can move it.
    if (!m_dragging && !m_targetReached)
        Glide(deltaTime);
    if (m_firstDragDone)
        TickAtPassingEdge();
    m_vibrationCooldown = std::max(m_vibrationCooldown - deltaTime, 0.0f);
    m_previousOffset = ScrollOffset(*list);
}

void SnapScroller::Glide(float deltaTime)
{
    const qreal offset = ScrollOffset(*list);
    const qreal target = std::min(m_target, ScrollRange(*list));
    if (std::abs(target - offset) > ArrivalDistance) {
        SetScrollOffset(*list, offset + (target - offset) * std::min(deltaTime * SnappingSpeed, 1.0f));
        return;
    }
    JumpTo(target);
    if (m_firstDragDone)
        Tick();
}

void SnapScroller::TickAtPassingEdge()
{
    const QQuickItem* closest = ClosestRow();
    const qreal offset = ScrollOffset(*list);
    if (offset - closest->y() > ClosenessThreshold)
        m_vibrateOnClosestRow = true;

    const bool edgePassed = (closest->y() - m_previousOffset) * (closest->y() - offset) < 0;
    if (edgePassed && m_vibrateOnClosestRow && closest != m_previousClosestRow && m_vibrationCooldown <= 0) {
        Tick();
        m_vibrateOnClosestRow = false;
        m_vibrationCooldown = SecondsBetweenTicks;
        m_previousClosestRow = closest;
    }
}

} // namespace Helvard::UI
