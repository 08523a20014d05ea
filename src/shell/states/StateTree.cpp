#include "shell/states/StateTree.h"

namespace Helvard::States {

std::unique_ptr<State> MakeApplicationTree()
{
    auto root = std::make_unique<RootState>();
    for (const StateType type : {StateType::Splash, StateType::Home, StateType::OnboardingMarineMode})
        root->Add(type);
    return root;
}

} // namespace Helvard::States
