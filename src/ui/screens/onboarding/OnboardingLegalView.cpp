/*
 * Shows the legal terms for the market in use and records that the user accepts them. Finishing
 * then either follows a requested deep link or loads the products and opens the home screen.
 */
#include "ui/screens/onboarding/OnboardingLegalView.h"

#include "content/links/DeepLinkingController.h"
#include "data/store/DataStore.h"
#include "ui/screens/onboarding/Onboarding.h"

namespace Helvard::UI {

using namespace Onboarding;

void OnboardingLegalView::Enable(Data::IDataContext& dataContext)
{
    m_marine = dataContext.UserSettings().marineMode;
    emit marineChanged();
    Enable();
}

void OnboardingLegalView::BackButtonPressed()
{
    // The marine path goes from the role straight to these terms, so there is no country step to
    // return to.
    GoTo(User().marineMode ? StateType::OnboardingRole : StateType::OnboardingCountry);
}

void OnboardingLegalView::FinishPressed()
{
    // Saved first, because the start-up run reads the settings back.
    User().legalAccepted = true;
    SaveUser();

    if (auto& links = Controllers::DeepLinkingController::Instance(); links.DeepLinkRequested()) {
        Log::Info(u"Skpping to deep link directly"_s);
        return links.GetCustomDesign(links.LastTargetDesignID());
    }
    // The splash screen covers the load, which ends at Home or, on failure, back at these terms.
    GoTo(StateType::Splash);
    ReloadProducts(StateType::OnboardingLegal, StateType::Home);
}

} // namespace Helvard::UI
