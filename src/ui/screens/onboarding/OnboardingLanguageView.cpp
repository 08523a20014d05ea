#include "ui/screens/onboarding/OnboardingLanguageView.h"

#include "data/reference/UserSettings.h"
#include "data/store/DataStore.h"
#include "ui/screens/onboarding/Onboarding.h"

namespace Helvard::UI {

using namespace Onboarding;

void OnboardingLanguageView::Enable(Data::IDataContext& dataContext)
{
    Show(User().OnboardingDone());

    QStringList languages = dataContext.Languages();
    if (languages.isEmpty())
        Log::Error(u"Could not populate language list, language count was 0"_s);
    std::stable_partition(languages.begin(), languages.end(), [](const QString& code) { return code == u"en"; });

    m_selectedLanguageToken = User().LanguageCode();
    InitializeButtons(languages, [this](const QString& code) { LanguageSelected(code); });
    if (!SelectOption<QString>([](const QString& code) { return code == User().LanguageCode(); }))
        SelectFirstOption();
    SetNextInteractable(true);
}

void OnboardingLanguageView::NextPressed()
{
    User().languageCode = m_selectedLanguageToken;
    LoadLanguage();
    if (!User().OnboardingDone())
        return GoTo(StateType::OnboardingRole);
    SaveUser();
    GoTo(StateType::Settings);
}

void OnboardingLanguageView::BackButtonPressed()
{
    Data::UserSettings& user = User();
    if (user.CurrentModeOnboardingDone()) {
        GoTo(StateType::Settings);
    } else if (!user.marineMode && user.MarineOnboardingDone()) {
        // The user gives up a switch from the marine market that was begun in the settings. Without the state from
        // before it, the marine market, whose onboarding is done, is at least what the next start opens.
        if (!TakeBackMarketSwitch()) {
            user.marineMode = true;
            user.languageCode = u"en"_s;
            LoadLanguage();
            SaveUser();
        }
        GoTo(StateType::ModeSetting);
    } else {
        GoTo(StateType::OnboardingMarineMode);
    }
}

void OnboardingLanguageView::LanguageSelected(const QString& code)
{
    m_selectedLanguageToken = code;
    SaveUser();
}

} // namespace Helvard::UI
