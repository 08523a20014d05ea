/*
 * Remembers where a lone finger went down and reports a tap when it lifts close by; a second
 * finger, or a touch over the UI, cancels it.
 */
#include "scene/interaction/TapDetector.h"

#include <QLineF>

namespace Helvard {

std::optional<QPointF> TapDetector::Update(const std::vector<UI::Touch>& touches)
{
    if (touches.size() != 1 || touches.front().overUi) {
        m_mouseDownPosition.reset();
        return std::nullopt;
    }
    const UI::Touch& touch = touches.front();
    if (touch.phase == UI::TouchPhase::Began)
        m_mouseDownPosition = touch.position;
    if (touch.phase != UI::TouchPhase::Ended)
        return std::nullopt;

    // Emptied at every end, so a touch whose start was not seen, or was cancelled, gives no tap.
    const std::optional<QPointF> down = std::exchange(m_mouseDownPosition, std::nullopt);
    const bool stayed = down && QLineF(*down, touch.position).length() < MouseDownThreshold;
    return stayed ? std::optional(touch.position) : std::nullopt;
}

} // namespace Helvard
