/*
 * Taps through the app's first start, from the market by way of language, role, region and country
 * to the legal terms, and checks what is shown and what is stored. Items are found by name, so the
 * taps have to follow the order of the steps. Tests that begin at the regions share
 * StartOnTheRegions; the others call Start and tap on from there. The closing tour takes pictures
 * along the same path.
 */
#include "Journey.h"
#include "support/FirstSteps.h"

#include "platform/io/Preferences.h"
#include "platform/ui/Screen.h"

#include <QCollator>

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using enum StateType;
using testing::IsEmpty;

class OnboardingJourney : public Journey {
protected:
    /// A first start, through the market, the language (the one offered first unless `language` is given) and the
    /// role to the regions.
    void StartOnTheRegions(const QString& language = {})
    {
        Start();
        // Start leaves the app on its splash screen, so the market step is awaited before the
        // first tap.
        WaitForState(OnboardingMarineMode);
        ui.Tap(u"buildingsButton"_s);
        if (!language.isEmpty())
            ui.Tap(u"lang-%1 Button"_s.arg(language));
        ui.Tap(u"nextButton"_s);
        ui.Tap(u"nextButton"_s);
        ui.Tap(u"role-architect button"_s);
        ui.Tap(u"nextButton"_s);
    }
};
class OnboardingTour : public Journey {};

TEST_F(OnboardingJourney, TheChoicesShowAtOnceAndSurviveARestart)
{
    Start();
    // The screen is kept awake during the onboarding; the same query must be false once Home is
    // reached.
    EXPECT_TRUE(UI::Screen::NeverSleeps());
    Onboard(ui, u"de"_s, u"Finland"_s);
    EXPECT_EQ(CurrentState(), Home);
    EXPECT_FALSE(UI::Screen::NeverSleeps());
    EXPECT_TRUE(ui.Shows(u"Neubau"_s));

    // No choice is made again after the restart, so the German text, the country and the role have
    // to come from what was stored. Finland was chosen by name but is kept as the code FIN.
    Restart();
    EXPECT_TRUE(ui.Shows(u"Neubau"_s));
    EXPECT_EQ(Preferences::Instance().GetString(u"current-country"_s), u"FIN"_s);
    EXPECT_EQ(Preferences::Instance().GetString(u"current-role"_s), u"architect"_s);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(OnboardingJourney, EachStepNeedsAnAnswerAndTheBackKeyRetracesThem)
{
    Start();
    WaitForState(OnboardingMarineMode);
    ui.Tap(u"buildingsButton"_s);
    // A language is already chosen on this step, so Next works without an answer; the loop below
    // therefore starts at the role.
    ui.Tap(u"nextButton"_s);
    // Only the first entry spells out std::pair: the list's type is deduced from it and the other
    // braces convert to it. The empty answer of the legal step ends the walk there, with Next
    // still blocked.
    for (const auto& [state, answer] : {std::pair{OnboardingRole, u"role-builder button"_s},
                                        {OnboardingRegion, u"region-NA button"_s},
                                        {OnboardingCountry, u"Canada Button"_s},
                                        {OnboardingLegal, u""_s}}) {
        ASSERT_EQ(CurrentState(), state);
        EXPECT_FALSE(ui.Find(u"nextButton"_s).property("available").toBool());
        if (!answer.isEmpty())
            ui.Tap(answer);
        // A tap on a region leads on to the countries by itself, while the role and the country
        // wait for Next.
        if (state == OnboardingRole || state == OnboardingCountry)
            ui.Tap(u"nextButton"_s);
    }

    // The loop ended on the legal step, so one press returns to the countries with Canada still
    // chosen. The next one returns to the regions, where another choice must replace the list of
    // countries.
    ui.PressBack();
    EXPECT_TRUE(ui.Find(u"Canada Button"_s).property("isOn").toBool());
    ui.PressBack();
    ui.Tap(u"region-EU button"_s);
    EXPECT_FALSE(ui.Shows(u"Canada Button"_s));
    EXPECT_LT(ui.Find(u"Austria Button"_s).y(), ui.Find(u"Germany Button"_s).y());

    for (const StateType state : {OnboardingRegion, OnboardingRole, OnboardingLanguage, OnboardingMarineMode}) {
        ui.PressBack();
        EXPECT_EQ(CurrentState(), state);
    }
    // The market is the first step, so one more press has no step to return to and takes the
    // window off the screen.
    ui.PressBack();
    EXPECT_FALSE(UI::Window::Instance().isVisible());
}

TEST_F(OnboardingJourney, TheWaitAfterTheLegalTermsShowsOneLoadingBar)
{
    StartOnTheRegions();
    ui.Tap(u"region-EU button"_s);
    ui.Tap(u"Austria Button"_s);
    ui.Tap(u"nextButton"_s);
    ui.Tap(u"acceptTerms"_s);
    ui.Tap(u"nextButton"_s);
    ASSERT_EQ(CurrentState(), Splash);
    // The splash screen and the products' reload both tell that the app is busy: only one of them is drawn.
    EXPECT_EQ(ui.FindAll(u"loadingBar"_s).size(), 1U);
    WaitForState(Home);
    EXPECT_FALSE(ui.Shows(u"loadingBar"_s));
}

TEST_F(OnboardingJourney, EachRegionsMapShowsItsCountriesClearOfItsName)
{
    StartOnTheRegions();
    // Where the capitals lie on the drawing, which is 576 by 276.
    const std::vector<std::pair<QString, std::vector<std::pair<const char*, QPointF>>>> regions{
        {u"region-AS-OC"_s,
         {{"Beijing", {460, 80}},
          {"Tokyo", {498, 90}},
          {"Delhi", {397, 102}},
          {"Sydney", {538, 226}},
          {"Wellington", {570, 246}}}},
        {u"region-EU"_s, {{"Lisbon", {274, 82}}, {"Madrid", {282, 78}}, {"Rome", {314, 82}}, {"Helsinki", {334, 50}}}},
    };
    for (const auto& [region, cities] : regions) {
        ui.Tap(region + u" button"_s);
        ui.Settle();
        const QQuickItem& map = ui.Find(u"worldMap"_s);
        const QQuickItem& window = ui.Find(u"mapWindow"_s);
        const QQuickItem& name = ui.Find(u"areaName"_s);
        const QRectF shown = window.mapRectToScene(QRectF(0, 0, window.width(), window.height()));
        const QRectF covered = name.mapRectToScene(QRectF(0, 0, name.width(), name.height()));
        // The window's edges fade into the card over 8 pixels.
        EXPECT_TRUE(map.mapRectToScene(QRectF(0, 0, map.width(), map.height())).contains(shown.adjusted(8, 8, -8, -8)))
            << region.toStdString() << ": the drawing leaves a gap in the window";
        for (const auto& [city, place] : cities) {
            // Scales a place on the drawing to the item's size: on a map 1152 wide and 552 high,
            // Rome at 314, 82 becomes 628, 164 before it is mapped to the scene.
            const QPointF onScreen = map.mapToScene({place.x() / 576 * map.width(), place.y() / 276 * map.height()});
            EXPECT_TRUE(shown.adjusted(10, 10, -10, -10).contains(onScreen) && !covered.contains(onScreen))
                << city << " is drawn at " << onScreen.x() << ", " << onScreen.y() << "; the map shows " << shown.left()
                << " to " << shown.right() << " by " << shown.top() << " to " << shown.bottom() << ", its name covers "
                << covered.left() << " to " << covered.right() << " by " << covered.top() << " to " << covered.bottom();
        }
        ui.PressBack();
    }
}

TEST_F(OnboardingJourney, TheRegionsAreInTheOrderOfTheirNamesInTheUsersLanguage)
{
    StartOnTheRegions(u"de"_s);
    ASSERT_EQ(CurrentState(), OnboardingRegion);

    std::vector<std::pair<qreal, QString>> shown;
    for (const QString& name : {u"Asien und Ozeanien"_s, u"Europa"_s, u"Karibik"_s, u"Mittelamerika"_s,
                                u"Naher Osten und Afrika"_s, u"Nordamerika"_s, u"Südamerika"_s}) {
        if (ui.Shows(name))
            shown.emplace_back(ui.Find(name).mapToScene({}).y(), name);
    }
    ASSERT_GE(shown.size(), 3U);
    // The height comes first in each pair, so this gives the order seen from top to bottom. The
    // three names demanded above keep the comparison from passing on an empty or single-entry
    // list.
    std::ranges::sort(shown);
    QStringList fromTheTop;
    for (const auto& [y, name] : shown)
        fromTheTop.append(name);
    QStringList sorted = fromTheTop;
    std::ranges::sort(sorted, QCollator(QLocale(u"de"_s)));
    EXPECT_EQ(fromTheTop, sorted);
}

TEST_F(OnboardingTour, FromTheFirstStartToTheHomeScreen)
{
    Start();
    time.Advance(0.3);
    Snap(u"onboarding-0-splash"_s);
    WaitForState(OnboardingMarineMode);
    Snap(u"onboarding-1-market"_s);
    ui.Tap(u"marineButton"_s);
    // The number in a picture's name is its step, not its turn: this role picture, step 3, is
    // taken before the language, step 2.
    Snap(u"onboarding-3-role-marine"_s);
    ui.Tap(u"backButton"_s);
    ui.Tap(u"buildingsButton"_s);
    ui.Tap(u"lang-%1 Button"_s.arg(Language()));
    Snap(u"onboarding-2-language"_s);
    ui.Tap(u"nextButton"_s);
    ui.Tap(u"role-architect button"_s);
    Snap(u"onboarding-3-role"_s);
    ui.Tap(u"nextButton"_s);
    Snap(u"onboarding-4-region"_s);
    ui.Tap(u"region-AS-OC button"_s);
    Snap(u"onboarding-5-country-asia"_s);
    ui.Tap(u"backButton"_s);
    ui.Tap(u"region-EU button"_s);
    ui.Tap(u"Austria Button"_s);
    Snap(u"onboarding-5-country"_s);
    ui.Tap(u"nextButton"_s);
    ui.Tap(u"acceptTerms"_s);
    Snap(u"onboarding-6-legal"_s);
    ui.Tap(u"nextButton"_s);
    Snap(u"onboarding-7-loading"_s);
    WaitForState(Home);
}

} // namespace
} // namespace Helvard::Testing
