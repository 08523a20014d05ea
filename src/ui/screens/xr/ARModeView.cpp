#include "ui/screens/xr/ARModeView.h"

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

void ARModeView::BackButtonPressed()
{
    XRController::Instance().SetState(StateType::ArMain);
}

} // namespace Helvard::UI
