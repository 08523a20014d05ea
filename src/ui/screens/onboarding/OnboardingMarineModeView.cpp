/*
 * Lets the user choose the market, as the first step of onboarding or later as a setting.
 * MarketPressed writes the market to the settings at once, while ModeChanged only notes it until
 * SavePressed. A saved switch copies the earlier settings first: a failed product load restores
 * them, and a switch that begins an onboarding keeps them for TakeBackSwitch.
 */
#include "ui/screens/onboarding/OnboardingMarineModeView.h"

#include "data/store/DataStore.h"
#include "platform/ui/Window.h"
#include "ui/screens/onboarding/Onboarding.h"

namespace Helvard::UI {

using namespace Onboarding;

void OnboardingMarineModeView::Enable(Data::IDataContext& dataContext)
{
    m_settingsBeforeSwitch.reset();
    m_originalLanguage = dataContext.UserSettings().LanguageCode();
    ModeChanged(dataContext.UserSettings().marineMode);
    Enable();
}

void OnboardingMarineModeView::BackButtonPressed()
{
    if (User().CurrentModeOnboardingDone())
        return GoTo(StateType::Settings);
    Log::Info(u"Quitpress"_s);
    Window::Instance().Quit();
}

void OnboardingMarineModeView::MarketPressed(bool marine)
{
    User().marineMode = marine;
    GoTo(marine ? StateType::OnboardingRole : StateType::OnboardingLanguage);
}

void OnboardingMarineModeView::ModeChanged(bool marine)
{
    m_marineSelected = marine;
    emit marineSelectedChanged();
}

void OnboardingMarineModeView::SavePressed()
{
    Data::UserSettings& user = User();
    if (user.marineMode == m_marineSelected)
        return GoTo(StateType::Settings);

    Log::Info(u"Marine mode state change"_s);
    // This must be a copy, because `user` refers to the live settings that the next lines change.
    Data::UserSettings before = user;
    user.marineMode = m_marineSelected;
    // The marine range is described in English only.
    user.languageCode = m_marineSelected ? u"en"_s : m_originalLanguage;
    LoadLanguage();
    SaveUser();

    if (!user.CurrentModeOnboardingDone()) {
        // The new market still needs its onboarding, so no products are loaded here. The copy
        // waits in case the user backs out.
        m_settingsBeforeSwitch = std::move(before);
        return MarketPressed(m_marineSelected);
    }
    GoTo(StateType::Settings);
    // The products stay those of the market before, and so do the market and the language in force.
    ReloadProducts(StateType::ModeSetting, StateType::Settings, [before = std::move(before)] {
        Log::Info(u"Marine mode state change taken back, as the products could not be loaded"_s);
        User() = before;
        LoadLanguage();
        SaveUser();
    });
}

bool OnboardingMarineModeView::TakeBackSwitch()
{
    if (!m_settingsBeforeSwitch)
        return false;
    Log::Info(u"Marine mode state change taken back"_s);
    // The exchange empties the stored copy, so a second call finds nothing and returns false.
    User() = *std::exchange(m_settingsBeforeSwitch, std::nullopt);
    LoadLanguage();
    SaveUser();
    return true;
}

} // namespace Helvard::UI
