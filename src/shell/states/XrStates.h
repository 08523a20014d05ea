#pragma once

#include "app/states/State.h"

namespace Helvard::States {

/// The states of the XR machine.
std::unique_ptr<State> MakeXrTree();

/// The application's state around the stereo mode: first its entry screen, then the mode itself.
class VREntryState final : public State {
public:
    VREntryState() : State(StateType::VrEntry) {}

    void OnStateEnter() override;
    /// Also ends a stereo mode that is still on, as when a link is opened.
    void OnStateExit() override;
};

} // namespace Helvard::States
