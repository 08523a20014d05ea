#include "ui/screens/onboarding/OnboardingLanguageView.h"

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
    GoTo(User().CurrentModeOnboardingDone() ? StateType::Settings : StateType::OnboardingMarineMode);
}

void OnboardingLanguageView::LanguageSelected(const QString& code)
{
    m_selectedLanguageToken = code;
    SaveUser();
}

} // namespace Helvard::UI
