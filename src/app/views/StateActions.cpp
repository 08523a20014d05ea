/*
 * Carries out the navigation that QML asks for, either to a fixed state or to one chosen by what
 * is entered now.
 */
#include "app/views/StateActions.h"

#include "app/AppController.h"

namespace Helvard::UI::Actions {

void StateAction::SetState() const
{
    Guard([this] { AppController::Instance().SetState(m_stateType); });
}

void StateSwitchAction::SetState() const
{
    Guard([this] {
        AppController& app = AppController::Instance();
        // Order matters: a state and its ancestors are entered together, so a nested parent must
        // be listed before its ancestor.
        for (const StateSwitchPair* pair : m_pairs) {
            if (!app.IsStateEntered(pair->parentState))
                continue;
            Log::Info(
                u"Switch action with parent %1 to %2"_s.arg(ToString(pair->parentState), ToString(pair->targetState)));
            return app.SetState(pair->targetState);
        }
    });
}

} // namespace Helvard::UI::Actions
