#include "app/views/StateActions.h"

#include "app/AppController.h"
#include "app/persistence/SaveController.h"
#include "app/services/ToastController.h"
#include "data/store/DataStore.h"

namespace Helvard::UI::Actions {

void StateAction::SetState() const
{
    Guard([this] { AppController::Instance().SetState(m_stateType); });
}

void StateSwitchAction::SetState() const
{
    Guard([this] {
        AppController& app = AppController::Instance();
        for (const StateSwitchPair* pair : m_pairs) {
            if (!app.IsStateEntered(pair->parentState))
                continue;
            Log::Info(
                u"Switch action with parent %1 to %2"_s.arg(ToString(pair->parentState), ToString(pair->targetState)));
            return app.SetState(pair->targetState);
        }
    });
}

void SaveDesignAction::SaveCurrentDesign() const
{
    using namespace Controllers;
    Guard([] {
        if (!SaveController::SaveLocalDesign(Require(Data::DataStore::Instance().CurrentDesign(), "current design")))
            ToastController::Instance().ShowToast(MessageId::GenericError);
    });
}

} // namespace Helvard::UI::Actions
