#pragma once

#include "app/states/State.h"

namespace Helvard::States {

/// Runs the start-up sequence each time it is enabled.
class SplashState final : public State {
public:
    SplashState() : State(StateType::Splash) {}

    void OnStateEnable() override;
};

} // namespace Helvard::States
