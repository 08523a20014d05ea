#pragma once

#include <QMetaObject>

#include <functional>

class QQuickItem;

namespace Helvard::UI {

/// Puts work off until an item is about to be seen, so that a long list pays only for what is on screen.
class ViewWatcher {
public:
    /// Make the watcher a member of `item`.
    ViewWatcher(QQuickItem& item, std::function<void()> cameIntoView);

    /// Has the action run once, just before the first frame in which the item is visible and in or near the window.
    void Watch();
    /// Runs the action now, if it is due.
    void Check();

private:
    void FollowWindow();
    bool IsNearWindow() const;

    QQuickItem& m_item;
    std::function<void()> m_cameIntoView;
    bool m_watching = false;
    QMetaObject::Connection m_frames;
};

} // namespace Helvard::UI
