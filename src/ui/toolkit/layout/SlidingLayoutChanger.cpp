/*
 * Moves one child of a layout to the front by changing the sibling order, with a timed sliding
 * state around the move unless it is instant. While that state is set, further moves are dropped;
 * it ends when the wait is over or the widget is hidden.
 */
#include "ui/toolkit/layout/SlidingLayoutChanger.h"

#include "platform/core/Failure.h"

namespace Helvard::UI {

void SlidingLayoutChanger::MoveToFirst(QQuickItem* target, bool instant)
{
    const QList<QQuickItem*> children = Require(m_layoutGroup, "layout").childItems();
    const qsizetype index = children.indexOf(&Require(target, "target"));
    if (m_sliding || index == 0)
        return;
    // `stackBefore` works only between siblings. This exit also covers an empty layout, so
    // `children.first()` below has an element to return.
    if (index < 0) {
        Log::Error(u"Target for slide animation %1 is not a child of %2"_s.arg(target->objectName(), objectName()));
        return;
    }

    if (!instant) {
        Log::Info(u"Moving %1 containers"_s.arg(index + 1));
        StartRoutine(AwaitSlide());
    }
    target->stackBefore(children.first());
    m_layoutGroup->ensurePolished();
}

Routine SlidingLayoutChanger::AwaitSlide()
{
    setProperty("sliding", true);
    // The rate is inverted to get seconds: 0.5 waits for 2 seconds.
    co_await Seconds(1 / m_animationDuration);
    setProperty("sliding", false);
    Log::Info(u"Finished sliding layout animation shuffle"_s);
    emit AnimationFinished();
}

void SlidingLayoutChanger::keyPressEvent(QKeyEvent* event)
{
    QQuickItem* second = m_layoutGroup->childItems().value(1);
    // `value(1)` is null with fewer than two children. The key then stays unaccepted and can pass
    // on to the parent item.
    event->setAccepted(event->key() == Qt::Key_Space && second);
    if (event->isAccepted()) {
        Log::Info(u"Slider test"_s);
        MoveToFirst(second, false);
    }
}

} // namespace Helvard::UI
