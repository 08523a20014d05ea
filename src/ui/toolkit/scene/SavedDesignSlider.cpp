/*
 * Moves a card between a closed position and one its own height further left. Dragging sets x
 * directly, and the end of a drag starts a routine that slides to the nearer end.
 */
#include "ui/toolkit/scene/SavedDesignSlider.h"

#include "platform/core/FrameLoop.h"

#include <algorithm>

namespace Helvard::UI {

void SavedDesignSlider::OnDrag(qreal distance)
{
    // A slide still running would go on changing x against the finger.
    m_sliding.Stop();
    setX(std::clamp(m_dragBeganX + distance, m_closedX - height(), m_closedX));
}

void SavedDesignSlider::OnEndDrag()
{
    if (!m_sliding.IsRunning())
        m_sliding = StartRoutine(SlideTo(x() <= m_closedX - height() / 2 ? m_closedX - height() : m_closedX));
}

Routine SavedDesignSlider::SlideTo(qreal target)
{
    while (std::abs(target - x()) > 0.00001) {
        // Two heights a second, so a full slide takes half a second; the clamp prevents
        // overshooting.
        const qreal step = 2 * height() * FrameLoop::Instance().DeltaTime();
        setX(x() + std::clamp(target - x(), -step, step));
        co_await NextFrame{};
    }
    setX(target);
}

} // namespace Helvard::UI
