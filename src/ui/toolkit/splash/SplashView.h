#pragma once

#include "app/views/ViewBehaviour.h"
#include "platform/ui/Window.h"

namespace Helvard::UI {

/// What the user sees while the app starts.
class SplashView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(SplashViewBase)

public:
    void BackButtonPressed() override
    {
        Log::Info(u"Leaving app"_s);
        Window::Instance().Quit();
    }
};

} // namespace Helvard::UI
