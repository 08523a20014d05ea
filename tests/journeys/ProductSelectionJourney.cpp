/*
 * Drives the app from the home screen through product, theme and predesign to the shape screen and
 * the finished car, and checks each step against the current design, the app state and the log.
 * Tests act through named items on the screen, and read the singletons behind it, such as the data
 * store and the download manager, to see what a tap really did. Faults that must hit the start-up
 * requests are injected before StartAtHome. The tour checks little by itself: it snaps each stop,
 * and at its end requires a log without problems.
 */
#include "Journey.h"
#include "support/FirstSteps.h"

#include "app/services/OverlayController.h"
#include "content/downloads/AssetDownloadManager.h"
#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/core/BuildInfo.h"
#include "platform/io/Files.h"
#include "platform/packages/ContentStore.h"
#include "scene/SceneManager.h"
#include "scene/visualization/VisualizationObject.h"

#include <QRegularExpression>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Helvard::Testing {
namespace {

using enum StateType;
using Data::DataStore;
using testing::IsEmpty;

class ProductSelectionJourney : public Journey {};
// With a suite name of its own, the snapshot walk can be run or left out by a gtest filter.
class ProductSelectionTour : public Journey {};

TEST_F(ProductSelectionJourney, ThePredesignIsCopiedAndTheRulesNarrowItsTypes)
{
    StartAtHome({u"DEU"_s});
    ui.Tap(u"newBuildingEntry"_s);
    EXPECT_FALSE(ui.Shows(u"cirrel"_s));
    // Qt Quick's y grows downwards, so the smaller value is the section higher up. The values are
    // relative to each item's parent.
    EXPECT_LT(ui.Find(u"low-rise"_s).y(), ui.Find(u"home-lifts"_s).y());
    ChoosePredesign(ui, u"altavo-500"_s, u"urban"_s, u"skyline"_s);

    const Data::DesignPtr predesign = DataStore::Instance().SelectedProduct()->FindDesign(u"skyline"_s);
    // Taken before the first tap on a shape. Were the chosen design the product's own object and
    // not a copy, the taps below would change this text too.
    const QByteArray untouched = predesign->ToJson();
    EXPECT_TRUE(ui.Find(predesign->carShape).property("isOn").toBool());
    for (const QString& shape : {u"DEEP"_s, u"SQUARE"_s, u"WIDE"_s}) {
        ui.Tap(shape);
        EXPECT_EQ(CurrentDesign().carShape, shape);
        EXPECT_TRUE(ui.Find(CurrentDesign().carType).property("isOn").toBool()) << "The type is always one on offer";
    }
    // Shows that the rules really dropped something in the loop. Without it, the loop would also
    // pass if no type were ever ruled out.
    EXPECT_TRUE(log.Has(LogLevel::Log, u"because it didn't pass rules"_s));
    EXPECT_EQ(predesign->ToJson(), untouched);

    // Three presses retrace the way from the shape screen, one screen each. Only a fourth, made at
    // home, closes the window.
    for (const StateType state : {ProductDesign, ProductElevatorSolution, Home}) {
        ui.PressBack();
        EXPECT_EQ(CurrentState(), state);
    }
    ui.PressBack();
    EXPECT_FALSE(UI::Window::Instance().isVisible());
}

TEST_F(ProductSelectionJourney, AThroughCarLosesItsWallDecoration)
{
    StartAtHome({u"DEU"_s});
    ui.Tap(u"newBuildingEntry"_s);
    ChoosePredesign(ui, u"altavo-500"_s, u"classic"_s, u"regent"_s);
    // The decoration must be there at the start, or its absence at the end would prove nothing.
    ASSERT_TRUE(CurrentDesign().HasComponentOfType(u"TYP_CAR_WALL_ADD_DECO_PACKAGE"_s));
    ui.Tap(u"DEEP"_s);
    ui.Tap(u"TTC"_s);
    ui.Tap(u"startButton"_s);
    WaitForState(Design);
    EXPECT_FALSE(CurrentDesign().HasComponentOfType(u"TYP_CAR_WALL_ADD_DECO_PACKAGE"_s));
}

TEST_F(ProductSelectionJourney, StartWaitsOnlyForTheChosenDesignsContentAndTheWaitCanBeLeft)
{
    using Controllers::AssetDownloadManager;
    StartAtHome({u"DEU"_s});
    ui.Tap(u"newBuildingEntry"_s);
    ChoosePredesign(ui, u"altavo-500"_s, u"nordic"_s, u"fjord"_s);
    // Downloads of other content, which may never end.
    AssetDownloadManager::Instance().SimulateDownloads();
    ui.Tap(u"startButton"_s);
    WaitForState(Design);
    WaitForCar();
    const auto& car = SceneManager::Instance().CurrentVisuals();
    // none_of is true for an empty range, so a scene without any objects has to be ruled out
    // first.
    ASSERT_THAT(car, testing::Not(IsEmpty()));
    EXPECT_TRUE(std::ranges::none_of(car, &Visualization::VisualizationObject::IsPlaceholder));
    // Something is still left to download although the car stands complete, so the start did not
    // wait for the other content.
    EXPECT_GT(AssetDownloadManager::Instance().DownloadSizeLeft(), 0);

    // The design's own packages are still to come, and trickle in.
    ui.PressBack();
    ui.Tap(u"designView/leavePrompt/exit"_s);
    WaitForState(Home);
    // With the cache emptied, the same design that opened at once before has to fetch its packages
    // again.
    ASSERT_TRUE(Packages::ContentStore::Instance().ClearCache());
    // The fault goes in before the update starts, so that the update's requests already meet it.
    backend.Inject(u".zip"_s, Fault::Trickle());
    AssetDownloadManager::Instance().StartAssetUpdate();
    ui.Tap(u"newBuildingEntry"_s);
    ChoosePredesign(ui, u"altavo-500"_s, u"nordic"_s, u"fjord"_s);
    ui.Tap(u"startButton"_s);
    time.Advance(3);
    // Still on the shape screen: the tap on start is waiting for packages.
    EXPECT_EQ(CurrentState(), ProductShape);
    ui.PressBack();
    EXPECT_FALSE(Controllers::OverlayController::Instance().IsShown(Controllers::OverlayType::DesignViewTransition));

    // Another design is started after the abandoned one, which shows that the wait left behind
    // neither blocks the next start nor leaves placeholders in its car.
    backend.ClearFaults();
    ui.Tap(u"blankDesignButton"_s);
    ui.Tap(u"startButton"_s);
    WaitForState(Design);
    WaitForCar();
    EXPECT_TRUE(std::ranges::none_of(SceneManager::Instance().CurrentVisuals(),
                                     &Visualization::VisualizationObject::IsPlaceholder));
}

TEST_F(ProductSelectionJourney, WithoutTheServedTextsTheRangeShowsTheBuiltInOnes)
{
    // Matches a text that is nothing but a key: "theme-nordic" matches, while "Nordic Light" and
    // "theme-nordic container" do not, because of their spaces.
    const QRegularExpression rawKey(u"^(product|theme|design)-[a-z0-9-]+$"_s);
    const auto isRawKey = [&](const QString& text) { return rawKey.match(text).hasMatch(); };
    for (const Fault& fault : {Fault::Fail(500), Fault::CutShort()}) {
        for (const char* target : {"/languages/", "/translation/"}) {
            SCOPED_TRACE(target);
            // Two faults on two targets make four starts. Clearing first keeps each start to the
            // one fault it is meant to meet.
            backend.ClearFaults();
            backend.Inject(QString::fromLatin1(target), fault);
            StartAtHome({u"DEU"_s});
            ui.WaitFor(u"NetworkError-toast"_s);
            ui.Tap(u"NetworkError-toast/confirmButton"_s);
            ui.Tap(u"newBuildingEntry"_s);
            ui.Tap(u"altavo-500"_s);
            ui.Tap(u"theme-nordic container/themeHeader"_s);
            EXPECT_THAT(ui.Texts(), testing::Not(testing::Contains(testing::Truly(isRawKey))));
            // The expected name is the English one, so it is checked only when the app runs in
            // English.
            if (Language() == u"en") {
                EXPECT_THAT(ui.Texts(), testing::Contains(u"Nordic Light"_s));
            }
            // An answer that failed or was cut short must not end up as a translation file on the
            // device.
            EXPECT_FALSE(QFile::exists(options.dataFolder + u"/Translations/en.json"_s));
        }
    }
}

TEST_F(ProductSelectionJourney, IndiaGetsNoBlankDesign)
{
    StartAtHome({u"IND"_s});
    ui.Tap(u"newBuildingEntry"_s);
    ui.Tap(u"i-altavo"_s);
    // Shows that the themes are on the screen, so that the missing button below is not merely a
    // page that has yet to appear.
    EXPECT_TRUE(ui.Shows(u"themeHeader"_s));
    EXPECT_FALSE(ui.Shows(u"blankDesignButton"_s));
}

TEST_F(ProductSelectionJourney, ACopPositionRuleThatCannotBeAnsweredLeavesTheThemeCards)
{
    // A file that lacks the rule is no rules file, and is refused as a whole: see the design journeys.
    const QString file = u"rules_R21.1.json"_s;
    // ordered_json keeps the keys in the file's order, so the served file differs from the sample
    // only in the rule replaced next.
    auto rules = nlohmann::ordered_json::parse(Files::Read(SampleFolder() + u"/rules/"_s + file)->toStdString());
    // The key stays, so the file still counts as a rules file, but its value holds nothing that a
    // position could be read from.
    rules["signalizationPositions"] = nlohmann::ordered_json::parse(R"({"foo": 1})");
    backend.Inject(file, Fault::Replace(QByteArray::fromStdString(rules.dump())));
    StartAtHome({u"DEU"_s});

    ui.Tap(u"newBuildingEntry"_s);
    ui.Tap(u"altavo-500"_s);
    EXPECT_TRUE(ui.Shows(u"theme-nordic container/themeHeader"_s));
    EXPECT_TRUE(ui.Shows(u"theme-urban container/themeHeader"_s));
    ui.Tap(u"blankDesignButton"_s);
    EXPECT_EQ(CurrentState(), ProductShape);
    // The blank design still gets its COP, with exactly one position, although the rules could not
    // supply it.
    EXPECT_THAT(Require(CurrentDesign().TryGetComponentOfType(u"TYP_COP_PRODUCT_1"_s), "COP").positions,
                testing::SizeIs(1));
    EXPECT_TRUE(log.Has(LogLevel::Error, u"Placing the blank COP of altavo-500 without the rules: "_s));
}

TEST_F(ProductSelectionJourney, ANewerVersionIsAnnouncedOnceInThreeDays)
{
    StartAtHome();
    EXPECT_FALSE(ui.Shows(u"versionPrompt"_s));

    // A release that only adds a part to the installed version's number.
    DataStore::Instance().SetLatestVersion(BuildInfo::Version() + u".1"_s);
    // The prompt is looked for on each return to the home screen. The first return shows it and
    // "Later" puts it away; the second must stay silent.
    for (const bool announced : {true, false}) {
        ui.Tap(u"newBuildingEntry"_s);
        ui.PressBack();
        ui.Settle();
        ASSERT_EQ(ui.Shows(u"versionPrompt"_s), announced);
        if (announced)
            ui.Tap(u"Later"_s);
    }
}

TEST_F(ProductSelectionTour, FromTheHomeScreenToTheCar)
{
    StartAtHome({u"DEU"_s});
    Snap(u"home"_s);
    ui.Tap(u"existingBuildingEntry"_s);
    Snap(u"products-1-existing-building"_s);
    ui.Tap(u"cirrel"_s);
    Snap(u"products-2-few-designs"_s);
    // Two steps back, from the designs to the products and from there home, where the other entry
    // can be tapped.
    ui.Tap(u"backButton"_s);
    ui.Tap(u"backButton"_s);
    ui.Tap(u"newBuildingEntry"_s);
    Snap(u"products-1-new-building"_s);
    // Each product's cards show its own car.
    ui.Tap(u"altavo-300"_s);
    Snap(u"products-2-themes-of-another-product"_s);
    ui.Tap(u"backButton"_s);
    ui.Tap(u"altavo-500"_s);
    Snap(u"products-2-themes"_s);
    ui.Tap(u"theme-nordic container/themeHeader"_s);
    Snap(u"products-2-theme-open"_s);
    ui.Tap(u"fjord button"_s);
    Snap(u"products-3-shape"_s);
    ui.Tap(u"startButton"_s);
    WaitForState(Design);
    WaitForCar();
    Snap(u"products-4-car"_s);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

} // namespace
} // namespace Helvard::Testing
