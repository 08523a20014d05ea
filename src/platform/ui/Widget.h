#pragma once

#include "platform/core/Guard.h"
#include "platform/core/Routine.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Helvard::UI {

/// The base of every screen and widget: an item that QML creates, with hooks for the stages of its life.
/// What a hook or a `Q_INVOKABLE` throws is logged.
class Widget : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The widget's own wish to be shown. `visible` also depends on its parents.
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)

public:
    explicit Widget(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    bool IsActive() const { return m_active; }
    void SetActive(bool active);

signals:
    void activeChanged();

protected:
    /// Once, when QML has set its properties.
    virtual void OnCreate() {}
    /// Each time it becomes visible, and after `OnCreate` when it is created so.
    virtual void OnShow() {}
    /// Each time it stops being visible. Its routines have been stopped.
    virtual void OnHide() {}
    /// Once, at the beginning of the first frame in which it is visible.
    virtual void OnStart() {}
    /// Every frame while it is visible, once `SetUpdating` has asked for it.
    virtual void OnUpdate() {}

    void SetUpdating(bool updating);

    /// The routine ends when the widget is hidden or destroyed.
    RoutineHandle StartRoutine(Routine routine) const { return Helvard::StartRoutine(this, std::move(routine)); }
    void StopAllRoutines() const { StopRoutines(this); }

    void classBegin() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void FollowVisibility();
    void FollowFrames();

    QMetaObject::Connection m_startHook;
    QMetaObject::Connection m_updateHook;
    bool m_active = true;
    bool m_created = false;
    bool m_shown = false;
    bool m_started = false;
    bool m_updating = false;
};

} // namespace Helvard::UI
