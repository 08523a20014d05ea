/*
 * Takes a test from a first start to the home screen and on to a predesign, either by tapping
 * through onboarding or by writing its results into the data folder beforehand. Taps and waits go
 * through the UI driver, while the current state, the loader and the downloads are read from the
 * app's singletons. The onboarding steps end once loading is over; reaching the home screen with
 * its content is a separate wait.
 */
#include "support/FirstSteps.h"

#include "app/AppController.h"
#include "app/states/State.h"
#include "content/downloads/AssetDownloadManager.h"
#include "content/startup/SplashController.h"
#include "platform/io/Preferences.h"

namespace Helvard::Testing {
namespace {

void Choose(UiDriver& ui, const QString& entry)
{
    ui.Tap(entry);
    ui.Tap(u"nextButton"_s);
}

void AcceptTerms(UiDriver& ui)
{
    Choose(ui, u"acceptTerms"_s);
    ui.WaitUntil("the products", [] { return !Controllers::SplashController::Instance().IsLoading(); });
}

} // namespace

void RememberOnboarding(const QString& dataFolder, const QString& country, const QString& language, bool marine)
{
    Preferences stored(dataFolder);
    stored.SetString(u"current-country"_s, country);
    stored.SetString(u"current-language"_s, language);
    stored.SetString(u"current-role"_s, u"architect"_s);
    stored.SetString(u"marine-role"_s, u"naval-architect"_s);
    // Both roles are stored whatever the market, so this flag, written as 1 or 0, is what tells
    // the two markets apart.
    stored.SetInt(u"marine-mode"_s, marine);
    stored.SetInt(u"legal-accepted"_s, 1);
}

StateType CurrentState()
{
    return AppController::Instance().CurrentState().Type();
}

void WaitForState(UiDriver& ui, StateType state, double timeoutSeconds)
{
    ui.WaitUntil(
        qUtf8Printable(ToString(state)), [&] { return CurrentState() == state; }, timeoutSeconds);
}

void WaitForHome(UiDriver& ui, double timeoutSeconds)
{
    using namespace Controllers;
    // This wait and the next one each get the full timeout, so the default allows up to 240
    // seconds in all.
    WaitForState(ui, StateType::Home, timeoutSeconds);
    ui.WaitUntil(
        "the content",
        [] { return !SplashController::Instance().IsLoading() && AssetDownloadManager::Instance().CacheUpToDate(); },
        timeoutSeconds);
    if (ui.Shows(u"developmentLog"_s))
        ui.Tap(u"developmentLog"_s);
    // The local mode reports its downloads, over whatever is pressed or looked at next.
    if (const QString dismiss = u"DownloadsFinished-toast/confirmButton"_s; ui.Shows(dismiss))
        ui.Tap(dismiss);
}

void Onboard(UiDriver& ui, const QString& language, const QString& country)
{
    ui.WaitFor(u"buildingsButton"_s);
    ui.Tap(u"buildingsButton"_s);
    Choose(ui, u"lang-%1 Button"_s.arg(language));
    Choose(ui, u"role-architect button"_s);
    // The region is fixed and needs no tap on the next button, so `country` has to be one that is
    // offered for it.
    ui.Tap(u"region-EU button"_s);
    Choose(ui, country + u" Button"_s);
    AcceptTerms(ui);
}

void OnboardForMarine(UiDriver& ui)
{
    ui.WaitFor(u"marineButton"_s);
    ui.Tap(u"marineButton"_s);
    Choose(ui, u"role-shipyard button"_s);
    AcceptTerms(ui);
}

void ChoosePredesign(UiDriver& ui, const QString& productId, const QString& themeId, const QString& designId)
{
    ui.Tap(productId);
    ui.Tap(u"theme-%1 container/themeHeader"_s.arg(themeId));
    ui.Tap(designId + u" button"_s);
}

} // namespace Helvard::Testing
