/*
 * Passes the startup loader's slow-connection state on to QML, looking the loader up on each read
 * and reporting false while there is none.
 */
#include "ui/toolkit/splash/SplashView.h"

#include "content/startup/SplashController.h"

namespace Helvard::UI {

using Controllers::SplashController;

void SplashView::Enable()
{
    ViewBehaviour::Enable();
    // The loader is made after the screens.
    if (const SplashController* loader = SplashController::Find(); loader && !m_loaderHook)
        m_loaderHook =
            Connect(loader, &SplashController::ConnectionSlowChanged, this, &SplashView::connectionSlowChanged);
    // Makes QML read the state again, since it may have changed before the hook was in place.
    emit connectionSlowChanged();
}

bool SplashView::IsConnectionSlow() const
{
    const SplashController* loader = SplashController::Find();
    return loader && loader->IsConnectionSlow();
}

} // namespace Helvard::UI
