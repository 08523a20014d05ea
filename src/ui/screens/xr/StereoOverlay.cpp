/*
 * Shows itself while VRManager reports the stereo view as on, and leaves VR on a back press.
 */
#include "ui/screens/xr/StereoOverlay.h"

#include "app/views/InputController.h"
#include "scene/vr/VRManager.h"

namespace Helvard::UI {

using namespace Controllers;

void StereoOverlay::OnCreate()
{
    SetActive(false);
    Connect(&VRManager::Instance(), &VRManager::StereoViewSwitched, this, &StereoOverlay::SetActive);
    Connect(&InputController::Instance(), &InputController::OnBackButtonPress, this, &StereoOverlay::Exit);
}

void StereoOverlay::Exit()
{
    // Back presses arrive even while the overlay is hidden, and one during a switch is ignored.
    if (VRManager& vr = VRManager::Instance(); IsActive() && !vr.IsSwitching())
        vr.DeactivateVR();
}

} // namespace Helvard::UI
