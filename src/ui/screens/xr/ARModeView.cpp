/*
 * Puts the XR machine into ArMain and tells the AR manager which of two placement modes to use;
 * going back sets the same state without choosing a mode.
 */
#include "ui/screens/xr/ARModeView.h"

#include "app/localization/LocalizationController.h"
#include "scene/ar/ARManager.h"
#include "scene/xr/XRController.h"

namespace Helvard::UI {

using namespace Controllers;

void ARModeView::SetTabletopMode()
{
    Log::Info(u"Selected tabletop mode"_s);
    XRController::Instance().SetState(StateType::ArMain);
    ARManager::Instance().SetTabletopMode();
}

void ARModeView::SetFullsizeMode()
{
    Log::Info(u"Selected full size mode"_s);
    XRController::Instance().SetState(StateType::ArMain);
    ARManager::Instance().SetFullsizeMode();
}

void ARModeView::SaveMarker()
{
    Require(m_shareSheet, "share sheet").Open(Translate(u"ui-ar-marker-title"_s), {MarkerFile});
}

void ARModeView::BackButtonPressed()
{
    // The sheet may be unset here, whereas SaveMarker requires it.
    if (m_shareSheet && m_shareSheet->IsActive())
        return m_shareSheet->Close();
    XRController::Instance().SetState(StateType::ArMain);
}

} // namespace Helvard::UI
