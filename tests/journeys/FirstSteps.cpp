/*
 * Takes a new user through the first-run screens by tapping controls by name, one path for
 * buildings and one for marine. Both end by accepting the terms and waiting until the splash
 * controller has finished loading, so the caller does not race the products.
 */
#include "FirstSteps.h"

#include "content/startup/SplashController.h"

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

void Onboard(UiDriver& ui, const QString& language, const QString& country)
{
    ui.WaitFor(u"buildingsButton"_s);
    ui.Tap(u"buildingsButton"_s);
    Choose(ui, u"lang-%1 Button"_s.arg(language));
    Choose(ui, u"role-architect button"_s);
    // The region takes one tap without nextButton, unlike the entries that go through Choose.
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
