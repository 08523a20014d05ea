/*
 * Turns the vertical movement of a wheel into horizontal scrolling of the enclosing list. Without
 * such a list, or when a list around it has a range to scroll, the event is left unaccepted.
 */
#include "ui/toolkit/lists/SidewaysWheel.h"

#include "platform/ui/Scrolling.h"

namespace Helvard::UI {

void SidewaysWheel::wheelEvent(QWheelEvent* event)
{
    QQuickItem* list = EnclosingScrollList(*this);
    const QQuickItem* outer = list ? EnclosingScrollList(*list) : nullptr;
    const bool vertical = event->angleDelta().x() == 0;
    event->setAccepted(list && vertical && !(outer && ScrollRange(*outer) > 0));
    if (!event->isAccepted())
        return;

    // Qt counts 120 units to a wheel step, so one step moves the list by 80 pixels. A positive y
    // lowers the offset.
    constexpr qreal PixelsPerUnit = 80.0 / int{QWheelEvent::DefaultDeltasPerStep};
    SetScrollOffset(*list, ScrollOffset(*list, Qt::Horizontal) - event->angleDelta().y() * PixelsPerUnit,
                    Qt::Horizontal);
}

} // namespace Helvard::UI
