/*
 * Holds the states of the XR machine and the application state that leads into stereo mode. The
 * two machines meet in VREntryState, which sets the XR machine to its design state on entry. The
 * AR states switch the camera mode on and off as they are entered and left.
 */
#include "shell/states/XrStates.h"

#include "platform/ui/Screen.h"
#include "scene/ar/ARManager.h"
#include "scene/vr/VRManager.h"
#include "scene/xr/XRController.h"
#include "ui/screens/design/DesignView.h"

namespace Helvard::States {

using namespace Controllers;

namespace {

// Takes its type from the caller, because the tree uses it twice: as XrDesign below the root and
// as Design below the AR state.
class XrDesignState final : public State {
public:
    using State::State;

    void OnStateEnter() override
    {
        State::OnStateEnter();
        UI::DesignView::Registered().SetEditButtonActive(true);
    }
};

class ARMainState final : public State {
public:
    ARMainState() : State(StateType::ArMain) {}

    void OnStateEnter() override
    {
        State::OnStateEnter();
        ARManager::Instance().ActivateAR();
    }

    void OnStateExit() override
    {
        State::OnStateExit();
        // Pairs with ActivateAR on entry, so leaving the AR branch ends the mode.
        ARManager::Instance().DeactivateAR(true);
    }
};

class ARModeSelectState final : public State {
public:
    ARModeSelectState() : State(StateType::ArModeSelect) {}
};

} // namespace

std::unique_ptr<State> MakeXrTree()
{
    auto root = std::make_unique<RootState>();
    root->Add<XrDesignState>(StateType::XrDesign);
    auto& ar = root->Add<ARMainState>();
    ar.Add<ARModeSelectState>();
    ar.Add<XrDesignState>(StateType::Design);
    return root;
}

void VREntryState::OnStateEnter()
{
    State::OnStateEnter();
    XRController::Instance().SetState(StateType::XrDesign);
    UI::Screen::SetNeverSleep(true);
}

void VREntryState::OnStateExit()
{
    State::OnStateExit();
    // IsSwitching covers a mode change that is still under way, when VrActive alone might not yet
    // report it.
    if (VRManager& vr = VRManager::Instance(); vr.VrActive() || vr.IsSwitching())
        vr.DeactivateVR(false, false);
    UI::Screen::SetNeverSleep(false);
}

} // namespace Helvard::States
