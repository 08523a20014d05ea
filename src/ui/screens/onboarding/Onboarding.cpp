/*
 * Gives the onboarding screens one shared route to the user's settings, the app's language, the
 * loading of products and the change of state. Screens edit the settings in place through User(),
 * and call SaveUser when the edits are to be kept.
 */
#include "ui/screens/onboarding/Onboarding.h"

#include "app/AppController.h"
#include "app/localization/LocalizationController.h"
#include "app/persistence/SaveController.h"
#include "app/views/ViewController.h"
#include "content/startup/SplashController.h"
#include "data/store/DataStore.h"
#include "ui/screens/onboarding/OnboardingMarineModeView.h"

namespace Helvard::UI::Onboarding {

using namespace Controllers;

Data::UserSettings& User()
{
    return Data::DataStore::Instance().UserSettings();
}

void SaveUser()
{
    SaveController::SaveUserSettings(User());
}

void LoadLanguage()
{
    const QString code = User().LanguageCode();
    auto& localization = LocalizationController::Instance();
    // Without a translation document the localization is not initialized anew, but the elements
    // are still refreshed.
    if (const std::optional<QByteArray> document = SplashController::LoadTranslationFile(code))
        localization.Initialize(code, *document, false);
    localization.UpdateUiElements();
}

void ReloadProducts(StateType from, StateType to, std::function<void()> undo)
{
    const std::optional<Data::Country> country = User().Country();
    SplashController::Instance().LoadProducts(
        Require(country, "country").name, [to] { GoTo(to); },
        [from, undo = std::move(undo)](const QString&) {
            // The undo runs before the change of state, so that the screen entered next reads the
            // restored settings.
            if (undo)
                undo();
            GoTo(from);
        });
}

void GoTo(StateType state)
{
    AppController::Instance().SetState(state);
}

bool TakeBackMarketSwitch()
{
    // The cast gives null for a missing view as well as for one of another class, and the answer
    // is then false.
    auto* setting =
        qobject_cast<OnboardingMarineModeView*>(ViewController::Instance().GetViewByStateType(StateType::ModeSetting));
    return setting && setting->TakeBackSwitch();
}

} // namespace Helvard::UI::Onboarding
