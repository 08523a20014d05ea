// While an answer comes a byte a second, the app goes on drawing and answering the user.

#include "journeys/Journey.h"

#include "app/services/OverlayController.h"
#include "content/startup/SplashController.h"
#include "content/startup/StandIn.h"
#include "data/design/Design.h"
#include "platform/io/Files.h"
#include "platform/packages/ContentCatalogue.h"
#include "platform/ui/Items.h"
#include "platform/ui/Window.h"
#include "support/FirstSteps.h"
#include "ui/toolkit/pictures/Picture.h"
#include "ui/toolkit/splash/ZelvorBarAnimation.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using Controllers::OverlayController;
using Controllers::OverlayType;
using Controllers::SplashController;

class SlowNetworkJourney : public Journey {
protected:
    // True once a request has been recorded, even one from an earlier start. A test that has
    // already loaded the rules has to clear the exchanges first.
    bool RulesAskedFor() const { return !backend.Exchanges(u"rules_"_s).empty(); }

    static QQuickItem& Root() { return *UI::Window::Instance().contentItem(); }

    /// The frame that the splash screen's bar shows now.
    static int SplashFrame()
    {
        // Hidden bars are passed over. With no visible one the test is marked as failed but runs
        // on with -1.
        for (const UI::ZelvorBarAnimation* bar : UI::Descendants<UI::ZelvorBarAnimation>(Root())) {
            if (bar->isVisible())
                return bar->Frame();
        }
        ADD_FAILURE() << "No bar on the splash screen";
        return -1;
    }

    /// Deletes the cached copy of a package of the sample, which the next start then has to download.
    void ForgetPackage(const QString& name) const
    {
        // The cache names its files by the package's hash, so the name is looked up in the
        // sample's catalogue first.
        const auto catalogue = Packages::ContentCatalogue::FromJson(
            Files::Read(SampleFolder() + u"/packages/catalogue.json"_s).value_or(""));
        const Packages::PackageEntry& package = Require(catalogue ? catalogue->Named(name) : nullptr, "package");
        // A failed assertion ends this helper and not the calling test, and it needs a function
        // that returns void.
        ASSERT_TRUE(QFile::remove(options.dataFolder + u"/Cache/Packages/%1.zip"_s.arg(package.sha256)));
    }
};

TEST_F(SlowNetworkJourney, TheSplashScreenGoesOnWhileTheRulesTrickleIn)
{
    backend.Inject(u"rules_"_s, Fault::Trickle());
    RememberOnboarding(options.dataFolder, u"FIN"_s, Language());
    Start();
    // Without this wait the frames could be compared before the rules are on their way.
    ui.WaitUntil("the rules to be asked for", [&] { return RulesAskedFor(); });
    ASSERT_EQ(CurrentState(), StateType::Splash);

    const int frame = SplashFrame();
    time.Advance(0.5);
    EXPECT_NE(SplashFrame(), frame);
    EXPECT_EQ(CurrentState(), StateType::Splash) << "The rules are not there yet";

    backend.ClearFaults();
    WaitForHome(ui);
    EXPECT_TRUE(log.Has(LogLevel::Log, u"Loaded 2 rulesets"_s));
}

TEST_F(SlowNetworkJourney, TheBackKeyWorksOnTheLoadingOverlayWhileTheRulesTrickleIn)
{
    StartAtHome();
    // The start has already asked for the rules, and those requests would make RulesAskedFor true
    // at once.
    backend.ClearExchanges();
    backend.Inject(u"rules_"_s, Fault::Trickle());
    ui.Tap(u"settingsButton"_s);
    ui.Tap(u"locationButton"_s);
    ui.Tap(u"region-EU button"_s);
    ui.Tap(u"Germany Button"_s);
    ui.Tap(u"nextButton"_s);
    ui.WaitUntil("the rules to be asked for", [&] { return RulesAskedFor(); });
    ASSERT_TRUE(OverlayController::Instance().IsShown(OverlayType::GenericLoading));

    ui.PressBack();
    // The key leads from the countries back to the regions while loading goes on behind it. When
    // that ends, the app still has to reach the settings, though the user has moved to another
    // screen.
    EXPECT_EQ(CurrentState(), StateType::OnboardingRegion);
    EXPECT_TRUE(SplashController::Instance().IsLoading());

    backend.ClearFaults();
    ui.WaitUntil("the products", [] { return !SplashController::Instance().IsLoading(); });
    WaitForState(StateType::Settings);
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(SlowNetworkJourney, AThumbnailThatIsStillToComeShowsThePlaceholderUntilItArrives)
{
    StartAtHome();
    // The first start has filled the cache. One package is removed and its answer slowed before
    // the second start, so the app comes up with this one still to fetch.
    ForgetPackage(u"pictures_themes.zip"_s);
    backend.Inject(u"pictures_themes"_s, Fault::Trickle());
    Start();
    WaitForState(StateType::Home);

    ui.Tap(u"newBuildingEntry"_s);
    ui.Tap(u"altavo-500"_s);
    const std::vector<UI::Picture*> pictures = UI::Descendants<UI::Picture>(ui.Find(u"theme-nordic container"_s));
    ASSERT_THAT(pictures, testing::Not(testing::IsEmpty()));
    // The same item is asked before and after the arrival, so it has to receive the picture itself
    // and not be replaced by another.
    UI::Picture& picture = *pictures.front();
    ui.Settle();
    EXPECT_TRUE(picture.Image().isNull());

    backend.ClearFaults();
    ui.WaitUntil("the theme's picture", [&] { return !picture.Image().isNull(); });
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

// The parameter is the part of an address that picks the answer to slow down.
class LateAnswerJourney : public SlowNetworkJourney, public testing::WithParamInterface<const char*> {};

TEST_P(LateAnswerJourney, AReturningUserWaitsAFewSecondsAtMostForWhatIsSaved)
{
    StartAtHome();
    backend.Inject(QString::fromLatin1(GetParam()), Fault::Trickle());
    // Taken before the second start, which can fall back on what the first one saved. The extra
    // second in the limit leaves room for the rest of the start.
    const double startedAt = time.Now();
    Start();
    WaitForState(StateType::Home);
    EXPECT_LE(time.Now() - startedAt, Content::StandIn::PatienceSeconds + 1);
    EXPECT_FALSE(ui.Shows(u"slowConnectionNote"_s));

    backend.ClearFaults();
    // Home is shown while the answer still trickles in, so the refresh ends behind it and must not
    // disturb the product list.
    ui.WaitUntil("the late answers", [] { return !SplashController::Instance().IsRefreshing(); });
    ui.Tap(u"newBuildingEntry"_s);
    EXPECT_TRUE(ui.Shows(u"altavo-500"_s));
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kind, LateAnswerJourney,
                         // Those that a returning user is sent anew; the others answer "not modified" without a body.
                         testing::Values("/roles", "/available/", "/languages/", "rules_"), [](const auto& target) {
                             QString name = QString::fromLatin1(target.param);
                             // GoogleTest does not accept slashes in a parameter's name, so
                             // letters alone are kept: "/available/" becomes "available" and
                             // "rules_" becomes "rules". The names must also differ from one
                             // another.
                             name.removeIf([](QChar c) { return !c.isLetter(); });
                             return name.toStdString();
                         });

TEST_F(SlowNetworkJourney, ALinkOpensItsDesignFromTheSavedProductList)
{
    StartAtHome();
    backend.Inject(u"/available/"_s, Fault::Trickle());
    // The product list is still on its way when the link is opened, so the design has to come from
    // the saved list within the same limit as a start.
    const double openedAt = time.Now();
    OpenLink(u"https://helvard.example/#/edit/FIN/altavo-500/U204"_s);
    ui.WaitUntil("the predesign", [&] { return CurrentState() == StateType::Design; });
    EXPECT_LE(time.Now() - openedAt, Content::StandIn::PatienceSeconds + 1);
    EXPECT_EQ(CurrentDesign().Product(), u"altavo-500");

    backend.ClearFaults();
    WaitForCar();
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(SlowNetworkJourney, AFirstStartSaysWhenTheConnectionIsSlow)
{
    backend.Inject(u"/available/"_s, Fault::Trickle());
    // The onboarding is remembered but no earlier start has saved a product list, so the splash
    // screen has to wait for the server.
    RememberOnboarding(options.dataFolder, u"FIN"_s, Language());
    Start();
    ui.WaitUntil("the product list to be asked for", [&] { return !backend.Exchanges(u"/available/"_s).empty(); });
    // One second short of SlowSeconds the note must still be absent, which shows that it does not
    // appear as soon as loading begins.
    time.Advance(Content::StandIn::SlowSeconds - 1);
    EXPECT_FALSE(ui.Shows(u"slowConnectionNote"_s));

    ui.WaitUntil(
        "the note", [&] { return ui.Shows(u"slowConnectionNote"_s); }, 2);
    EXPECT_EQ(CurrentState(), StateType::Splash);
    EXPECT_EQ(ui.Find(u"slowConnectionNote"_s).property("text").toString(), u"The connection is slow. Still loading…");

    backend.ClearFaults();
    WaitForHome(ui);
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

} // namespace
} // namespace Helvard::Testing
