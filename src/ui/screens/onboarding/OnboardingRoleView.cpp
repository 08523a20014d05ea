#include "ui/screens/onboarding/OnboardingRoleView.h"

#include "data/store/DataStore.h"
#include "ui/screens/onboarding/Onboarding.h"

namespace Helvard::UI {

using namespace Onboarding;

void OnboardingRoleView::Enable(Data::IDataContext& dataContext)
{
    Show(User().CurrentModeOnboardingDone());
    m_currentSelection.reset();
    InitializeButtons(User().marineMode ? dataContext.MarineRoles() : dataContext.Roles(),
                      [this](const Data::Role& role) { SelectRole(role); });
    // A marine user who has no marine role yet may find the building role among the marine ones.
    const Data::UserSettings& user = User();
    const std::optional<Data::Role>& current = user.marineMode && user.marineRole ? user.marineRole : user.role;
    SelectOption<Data::Role>([&current](const Data::Role& role) { return current && role.id == current->id; });
}

void OnboardingRoleView::NextPressed()
{
    if (!m_currentSelection)
        return Log::Error(u"Pressed next without a selected role!"_s);

    Data::UserSettings& user = User();
    const bool wasDone = user.CurrentModeOnboardingDone();
    (user.marineMode ? user.marineRole : user.role) = m_currentSelection;
    SaveUser();

    if (wasDone)
        GoTo(StateType::Settings);
    else if (!user.marineMode)
        GoTo(StateType::OnboardingRegion);
    else if (user.legalAccepted)
        ReloadProducts(StateType::OnboardingCountry, StateType::Settings);
    else
        GoTo(StateType::OnboardingLegal);
}

void OnboardingRoleView::BackButtonPressed()
{
    Data::UserSettings& user = User();
    if (user.CurrentModeOnboardingDone()) {
        GoTo(StateType::Settings);
    } else if (user.marineMode && user.OnboardingDone()) {
        // The user gives up a switch to the marine market that was begun in the settings. Without the state from
        // before it, the buildings market, whose onboarding is done, is at least what the next start opens.
        if (!TakeBackMarketSwitch()) {
            user.marineMode = false;
            SaveUser();
        }
        GoTo(StateType::ModeSetting);
    } else {
        GoTo(user.marineMode ? StateType::OnboardingMarineMode : StateType::OnboardingLanguage);
    }
}

void OnboardingRoleView::SelectRole(const Data::Role& role)
{
    m_currentSelection = role;
    SetNextInteractable(true);
    Log::Info(u"Selected role "_s + role.name);
}

} // namespace Helvard::UI
