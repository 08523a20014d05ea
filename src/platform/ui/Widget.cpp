/*
 * Turns Qt's item callbacks into a widget's life cycle. `OnCreate` comes on completion, `OnShow`
 * and `OnHide` alternate as the item enters and leaves view, and `OnStart` waits for the first
 * frame begun while shown. `FollowFrames` rebuilds the frame hooks whenever one of its conditions
 * changes, so a hidden widget gets no updates.
 */
#include "platform/ui/Widget.h"

#include "platform/core/FrameLoop.h"
#include "platform/ui/QmlGuard.h"

namespace Helvard::UI {

void Widget::SetActive(bool active)
{
    const bool changed = std::exchange(m_active, active) != active;
    setVisible(active);
    if (changed)
        emit activeChanged();
}

void Widget::SetUpdating(bool updating)
{
    m_updating = updating;
    FollowFrames();
}

void Widget::classBegin()
{
    QQuickItem::classBegin();
    GuardCallsFromQml(*this);
}

void Widget::componentComplete()
{
    QQuickItem::componentComplete();
    Guard([this] { OnCreate(); });
    // Set only after `OnCreate`, so that visibility changes during creation cannot bring `OnShow`
    // too early.
    m_created = true;
    FollowVisibility();
}

void Widget::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        FollowVisibility();
}

void Widget::FollowVisibility()
{
    // An item that has been taken out of its window counts as visible to Qt.
    const bool shown = m_created && isVisible() && window();
    if (std::exchange(m_shown, shown) == shown)
        return;
    FollowFrames();
    if (!shown)
        StopAllRoutines();
    Guard([&] { shown ? OnShow() : OnHide(); });
}

void Widget::FollowFrames()
{
    disconnect(m_startHook);
    disconnect(m_updateHook);
    if (!m_shown)
        return;

    const FrameLoop* loop = &FrameLoop::Instance();
    if (!m_started) {
        m_startHook = Connect(loop, &FrameLoop::FrameStarted, this, [this] {
            // Set before `FollowFrames`, which then drops this hook and connects updates if
            // wanted; `OnStart` therefore runs once, even after hiding and showing again.
            m_started = true;
            FollowFrames();
            OnStart();
        });
    } else if (m_updating) {
        m_updateHook = Connect(loop, &FrameLoop::Update, this, &Widget::OnUpdate);
    }
}

} // namespace Helvard::UI
