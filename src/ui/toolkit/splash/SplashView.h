#pragma once

#include "app/views/ViewBehaviour.h"
#include "platform/ui/Window.h"

namespace Helvard::UI {

/// What the user sees while the app starts.
class SplashView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(SplashViewBase)
    /// Whether the start has long waited for the back end, with nothing saved to go on with.
    Q_PROPERTY(bool connectionSlow READ IsConnectionSlow NOTIFY connectionSlowChanged)

public:
    void Enable() override;

    bool IsConnectionSlow() const;

    void BackButtonPressed() override
    {
        Log::Info(u"Leaving app"_s);
        Window::Instance().Quit();
    }

signals:
    void connectionSlowChanged();

private:
    QMetaObject::Connection m_loaderHook;
};

} // namespace Helvard::UI
