#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::Data {
class IDataContext;
} // namespace Helvard::Data

namespace Helvard::UI {

/// The base of every screen. The `ViewController` makes one of each, as large as the window, and keeps it for good.
class ViewBehaviour : public Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every screen has a class of its own")
    Q_PROPERTY(QQuickItem* topBar MEMBER m_topBar NOTIFY topBarChanged)

public:
    using Widget::Widget;

    /// Shows the screen with its lists at the top.
    virtual void Enable();
    /// What entering the screen's state calls; screens show their data here. Override it as
    /// `void Enable(Data::IDataContext&) override`, beside `using ViewBehaviour::Enable`.
    virtual void Enable(Data::IDataContext& /*dataContext*/) { Enable(); }
    /// Hides the screen. It is also called once at start-up, before any `Enable` or `Initialize`.
    virtual void Disable() { SetActive(false); }
    /// Called each time the start-up sequence has loaded the data, so it must be safe to repeat.
    virtual void Initialize(Data::IDataContext& /*dataContext*/) {}
    /// What the back key does while this screen is on top.
    Q_INVOKABLE virtual void BackButtonPressed() = 0;

    /// Where the content begins, below the title bar.
    qreal ContentTopHeight() const;
    void SetScrollersToTop();

signals:
    void topBarChanged();

private:
    QQuickItem* m_topBar = nullptr;
};

} // namespace Helvard::UI
