#include "ui/toolkit/overlays/OverlayLayer.h"

#include "app/services/OverlayController.h"
#include "app/services/TransitionController.h"

namespace Helvard::UI {

using Controllers::OverlayController;
using Controllers::OverlayType;
using Controllers::TransitionController;

void OverlayLayer::OnCreate()
{
    OverlayController& overlays = OverlayController::Instance();
    overlays.SetOverlay(OverlayType::DownloadTooltip, m_downloadOverlay);
    overlays.SetOverlay(OverlayType::DesignViewTransition, m_designViewTransitionOverlay);
    overlays.SetOverlay(OverlayType::GenericLoading, m_genericLoadingOverlay);
    overlays.SetOverlay(OverlayType::GenericOK, m_genericOkayPrompt);

    Connect(&TransitionController::Instance(), &TransitionController::FadeColorChanged, this,
            [this](const QColor& color) { setProperty("fadeColor", color); });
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
