/*
 * Hands the overlay items to the `OverlayController` under their types, and mirrors two pieces of
 * app state into properties for QML: the fade colour and whether the splash screen is shown. The
 * close methods go back through the controller, which keeps the switching of overlays in one
 * place.
 */
#include "ui/toolkit/overlays/OverlayLayer.h"

#include "app/AppController.h"
#include "app/services/OverlayController.h"
#include "app/services/TransitionController.h"

namespace Helvard::UI {

using Controllers::OverlayController;
using Controllers::OverlayType;
using Controllers::TransitionController;

void OverlayLayer::OnCreate()
{
    // The items are read once, here, so QML must have assigned them by the time the layer is
    // created. An item assigned later would not reach the controller.
    OverlayController& overlays = OverlayController::Instance();
    overlays.SetOverlay(OverlayType::DownloadTooltip, m_downloadOverlay);
    overlays.SetOverlay(OverlayType::DesignViewTransition, m_designViewTransitionOverlay);
    overlays.SetOverlay(OverlayType::GenericLoading, m_genericLoadingOverlay);
    overlays.SetOverlay(OverlayType::GenericOK, m_genericOkayPrompt);

    // Writing through `setProperty` makes Qt raise `fadeColorChanged` when the colour differs; a
    // plain assignment to the member would leave QML bindings stale.
    Connect(&TransitionController::Instance(), &TransitionController::FadeColorChanged, this,
            [this](const QColor& color) { setProperty("fadeColor", color); });
    // The start-up enters the splash screen without announcing it, so the overlay's own showing is asked too.
    Connect(&overlays, &OverlayController::OnOverlayToggled, this, &OverlayLayer::FollowSplash);
    Connect(&AppController::Instance(), &AppController::OnStateChange, this, &OverlayLayer::FollowSplash);
}

void OverlayLayer::FollowSplash()
{
    const bool shown = AppController::Instance().IsEnabledState(States::StateType::Splash);
    // Two signals lead here and many of them do not concern the splash screen, so an unchanged
    // answer raises nothing.
    if (shown == m_overSplash)
        return;
    m_overSplash = shown;
    emit overSplashChanged();
}

void OverlayLayer::CloseDownloadOverlay() const
{
    OverlayController::Instance().ToggleOverlay(OverlayType::DownloadTooltip, false);
}

void OverlayLayer::CloseOkayPrompt() const
{
    OverlayController::Instance().ToggleOverlay(OverlayType::GenericOK, false);
}

} // namespace Helvard::UI
