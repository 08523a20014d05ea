/*
 * Spoils downloads and checks what the user is told, how often a package is fetched and that the
 * design still opens. The faults are set before the start that meets them, and clearing them lets
 * the content come in the same run or after a restart. Two of the fixtures are run once for each
 * entry of a table, which names the case and carries its fault. Onboarding is remembered
 * beforehand, so the app goes straight to the home screen.
 */
#include "Journey.h"
#include "support/FirstSteps.h"

#include "app/services/ToastController.h"
#include "content/downloads/AssetDownloadManager.h"
#include "content/startup/SplashController.h"
#include "scene/SceneManager.h"
#include "scene/visualization/VisualizationObject.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Helvard::Testing {
namespace {

/// A package that comes wrong every time, and how often it is fetched before it is held back.
struct WrongPackage {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores only.
    const char* name;
    Fault fault;
    std::size_t fetchesBeforeThePause;
};

class DownloadsJourney : public Journey, public testing::WithParamInterface<WrongPackage> {};

TEST_P(DownloadsJourney, APackageThatComesWrongShowsAsAnErrorAndIsFetchedAgainOnlyAfterAPause)
{
    const QString wrong = u"textures_finishes.zip"_s;
    backend.Inject(wrong, GetParam().fault);
    // Written into the data folder before the start, which reads it from there.
    RememberOnboarding(options.dataFolder, u"FIN"_s, Language());
    Start();
    WaitForState(StateType::Home);

    // The other packages come meanwhile.
    const double later = time.Now() + 40;
    ui.WaitUntil(
        "40 seconds", [&] { return time.Now() >= later; }, 60);
    EXPECT_TRUE(ui.Shows(u"downloadErrorButton"_s));
    EXPECT_FALSE(ui.Shows(u"downloadInfoButton"_s));
    // An exact count: 40 seconds must bring neither fewer attempts nor one more, so the pause has
    // to be longer than that.
    EXPECT_EQ(backend.Exchanges(wrong).size(), GetParam().fetchesBeforeThePause);
    ui.Tap(u"downloadErrorButton"_s);
    EXPECT_TRUE(ui.Shows(u"Some content did not arrive as it should. It is downloaded again in a while."_s));
    // With nothing under way, a remaining time would be misleading, so no text on the screen may
    // end in " left".
    const QStringList texts = ui.Texts();
    EXPECT_TRUE(std::ranges::none_of(texts, [](const QString& text) { return text.endsWith(u" left"); }))
        << "No time is left to tell: " << texts.join(u" | "_s).toStdString();
    ui.Tap(u"downloadOverlay/closeButton"_s);

    backend.ClearFaults();
    ui.WaitUntil(
        "the package again", [&] { return ui.Shows(u"downloadSuccessIcon"_s); }, 60);
    // One good fetch is enough: the total becomes 2 for the corrupt package and 4 for the one cut
    // short.
    EXPECT_EQ(backend.Exchanges(wrong).size(), GetParam().fetchesBeforeThePause + 1);
    EXPECT_FALSE(ui.Shows(u"downloadErrorButton"_s));
}

// Another package, or one cut short each time by a host that answers in between.
const WrongPackage WrongPackages[]{
    {"Corrupt", Fault::Corrupt(), 1},
    {"CutShort", Fault::CutShort(), 3},
};

INSTANTIATE_TEST_SUITE_P(Packages, DownloadsJourney, testing::ValuesIn(WrongPackages),
                         [](const auto& wrong) { return wrong.param.name; });

class StuckDownloadJourney : public Journey {};

TEST_F(StuckDownloadJourney, APackageThatTricklesInHoldsUpNeitherTheDesignNorTheOtherPackages)
{
    RememberOnboarding(options.dataFolder, u"FIN"_s, Language());
    // The models are what the car is built from, so this is the package the design would most
    // likely wait for.
    backend.Inject(u"models.zip"_s, Fault::Trickle());
    Start();
    WaitForState(StateType::Home);
    ui.Tap(u"newBuildingEntry"_s);
    ChoosePredesign(ui, u"altavo-500"_s, u"nordic"_s, u"fjord"_s);
    ui.Tap(u"startButton"_s);
    ui.WaitUntil(
        "the design", [&] { return CurrentState() == StateType::Design; }, 90);
    // The design opens without its full content, and the user is told so.
    EXPECT_TRUE(Controllers::ToastController::Instance().IsShowing(MessageId::NetworkError));
    WaitForCar();
    // An exchange on record shows that the slow package did not keep this one from being
    // requested.
    ui.WaitUntil(
        "the other packages", [&] { return !backend.Exchanges(u"textures_finishes.zip"_s).empty(); }, 90);

    // Only now can the models come in full, so this wait has the longest limit.
    backend.ClearFaults();
    ui.WaitUntil(
        "all content", [] { return Controllers::AssetDownloadManager::Instance().CacheUpToDate(); }, 300);
}

/// A content catalogue that cannot be had.
struct SpoiledCatalogue {
    const char* name;
    Fault fault;
};

class CatalogueJourney : public Journey, public testing::WithParamInterface<SpoiledCatalogue> {
protected:
    void OpenDesign()
    {
        ui.Tap(u"newBuildingEntry"_s);
        ChoosePredesign(ui, u"altavo-500"_s, u"nordic"_s, u"fjord"_s);
        ui.Tap(u"startButton"_s);
        WaitForState(StateType::Design);
        WaitForCar();
    }
    // An empty car has no placeholder either, and none_of is true for an empty range, so emptiness
    // is ruled out first.
    static bool CarIsWhole()
    {
        const auto& car = SceneManager::Instance().CurrentVisuals();
        return !car.empty() && std::ranges::none_of(car, &Visualization::VisualizationObject::IsPlaceholder);
    }
    static bool ToldOfMissingContent()
    {
        return Controllers::ToastController::Instance().IsShowing(MessageId::NetworkError);
    }
};

TEST_P(CatalogueJourney, WithoutOneTheCarSaysThatItLacksContentAndWithASavedOneItIsWhole)
{
    using Controllers::AssetDownloadManager;
    RememberOnboarding(options.dataFolder, u"FIN"_s, Language());
    backend.Inject(u"catalogue.json"_s, GetParam().fault);
    Start();
    WaitForState(StateType::Home);
    // Both the splash and the check must be over. Before that, the cache could count as out of
    // date merely because nobody has looked yet.
    ui.WaitUntil("the cache check", [] {
        return !Controllers::SplashController::Instance().IsLoading() && !AssetDownloadManager::Instance().IsChecking();
    });
    EXPECT_FALSE(AssetDownloadManager::Instance().CacheUpToDate()) << "Nothing says that the content is cached";
    OpenDesign();
    EXPECT_FALSE(CarIsWhole());
    EXPECT_TRUE(ToldOfMissingContent());

    // Once a catalogue has come, it stands in for one that cannot be had.
    backend.ClearFaults();
    // Two restarts are needed: the first meets no fault and can save a catalogue, the second meets
    // the fault again and has to fall back on the saved one.
    Restart();
    backend.Inject(u"catalogue.json"_s, GetParam().fault);
    Restart();
    OpenDesign();
    EXPECT_TRUE(CarIsWhole());
    EXPECT_FALSE(ToldOfMissingContent());
}

// Three ways to fail: a catalogue that can be parsed but names impossible packages, one that is
// far too large, and one that arrives too slowly.
const SpoiledCatalogue SpoiledCatalogues[]{
    {"Refused",
     Fault::Replace(R"({"packages": [{"name": "../evil.zip", "size": 1, "sha256": "../../a", "keys": []}]})")},
    {"CutAtItsLimit", Fault::Oversize(200'000'000)},
    {"Trickling", Fault::Trickle()},
};

INSTANTIATE_TEST_SUITE_P(Catalogues, CatalogueJourney, testing::ValuesIn(SpoiledCatalogues),
                         [](const auto& spoiled) { return spoiled.param.name; });

} // namespace
} // namespace Helvard::Testing
