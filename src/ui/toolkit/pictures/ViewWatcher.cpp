#include "ui/toolkit/pictures/ViewWatcher.h"

#include "platform/core/Guard.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Helvard::UI {

ViewWatcher::ViewWatcher(QQuickItem& item, std::function<void()> cameIntoView)
    : m_item(item), m_cameIntoView(std::move(cameIntoView))
{
    // An item leaves its window while it is destroyed, when this watcher is gone already.
    Connect(&item, &QQuickItem::windowChanged, &item, [this](QQuickWindow* window) {
        if (window)
            FollowWindow();
    });
}

void ViewWatcher::Watch()
{
    m_watching = true;
    FollowWindow();
}

void ViewWatcher::FollowWindow()
{
    QObject::disconnect(m_frames);
    if (!m_watching || !m_item.window())
        return;

    // By this signal the frame's layout is done, and changes still reach the same frame.
    m_frames = Connect(m_item.window(), &QQuickWindow::afterAnimating, &m_item, [this] { Check(); });
    m_item.window()->update();
}

void ViewWatcher::Check()
{
    if (!m_watching || !IsNearWindow())
        return;
    m_watching = false;
    QObject::disconnect(m_frames);
    m_cameIntoView();
}

bool ViewWatcher::IsNearWindow() const
{
    if (!m_item.isVisible() || !m_item.window())
        return false;
    constexpr qreal Reach = 32;
    const QRectF bounds = m_item.mapRectToScene(m_item.boundingRect()).adjusted(-Reach, -Reach, Reach, Reach);
    return bounds.intersects(QRectF(QPointF(), m_item.window()->size()));
}

} // namespace Helvard::UI
