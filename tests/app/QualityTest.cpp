/*
 * Tests the choice of a quality level from measured frame rates, the frame rate recorder behind
 * it, and what a development setup shows that a release does not. The objects under test are not
 * handed to each other: a test builds the test platform first, then the controllers, and they meet
 * through shared state. Time passes when a test steps the platform's clock, so measurements need
 * no real waiting.
 */
#include "app/AppController.h"
#include "app/diagnostics/DevelopmentBuildErrorScreen.h"
#include "app/diagnostics/ErrorLoggingController.h"
#include "app/diagnostics/FramerateRecorder.h"
#include "app/diagnostics/MemoryManager.h"
#include "app/diagnostics/QualityController.h"
#include "app/services/ToastController.h"
#include "platform/graphics/ShaderNames.h"
#include "platform/graphics/Stage.h"
#include "support/TestWindow.h"

#include <gmock/gmock.h>

namespace Helvard::Controllers {
namespace {

using enum Quality;
using Utilities::DevelopmentBuildErrorScreen;

TEST(QualityTest, ChoosesTheHighestOfAtLeastTwoLevelsThatAreFastEnough)
{
    // The second argument of ChooseQuality, 30, is the target, but a level need not reach it: High
    // wins with 25, while Ultra with 24 is passed over. In the last two cases no level comes near
    // 30 and one is still chosen. Equal rates of 5 go to the lower level.
    const std::vector<std::pair<QualityController::FramesPerSecond, Quality>> cases{
        {{{Ultra, 24}, {High, 25}, {Medium, 30}}, High},
        {{{High, 20}, {Low, 25}, {VeryLow, 20}}, VeryLow},
        {{{High, 12}, {Low, 13}, {VeryLow, 20}}, Low},
        {{{Low, 5}, {VeryLow, 5}}, VeryLow},
    };
    for (const auto& [measured, expected] : cases)
        EXPECT_EQ(QualityController::ChooseQuality(measured, 30), expected);
}

TEST(QualityTest, AMeasurementRunsOnceSetsTheLevelAndLeavesTheSceneEmpty)
{
    Testing::TestPlatform platform;
    Graphics::Stage stage;
    stage.SetScreenSize({32, 64}, 1);
    FramerateRecorder recorder;
    QualityController quality;
    // The reference stays bound to the stage's live values, so the checks after the measurement
    // see what it changed. Starting at Medium leaves the keyword unset, which makes its later
    // presence a result of the detection.
    const Graphics::ShaderValues& globals = stage.World().Globals();
    quality.SetCurrentQuality(Medium);
    EXPECT_FALSE(globals.HasKeyword(Graphics::Keyword::GlobalAnisotropy));

    EXPECT_TRUE(quality.AutodetectQuality());
    // The second call is refused while the first run is still under way, so one measurement cannot
    // start inside another.
    EXPECT_FALSE(quality.AutodetectQuality());
    ASSERT_TRUE(platform.time.StepUntil([&] { return quality.AutodetectDone(); }));

    EXPECT_EQ(quality.CurrentQuality(), Ultra);
    EXPECT_TRUE(globals.HasKeyword(Graphics::Keyword::GlobalAnisotropy));
    EXPECT_EQ(globals.FindFloat(Graphics::Global::AnisotropySamples), 64);
    EXPECT_TRUE(stage.World().Root().Children().empty());
    EXPECT_THAT(platform.log.Problems(), testing::IsEmpty());
}

TEST(FramerateRecorderTest, AveragesOnlyTheSamplesOfTheWindow)
{
    Testing::TestPlatform platform;
    FramerateRecorder recorder;
    platform.time.Step();
    EXPECT_EQ(recorder.GetAverageFps(10), 0);

    platform.time.Advance(3);
    platform.loop.SetTargetFrameRate(10);
    platform.time.Advance(3);
    EXPECT_NEAR(recorder.GetAverageFps(2), 10, 0.1);
    // The wider window reaches back over both stretches. If the first ran near 30, the average is
    // (3 * 30 + 3 * 10) / 6 = 20, inside the tolerance. A window of 0 still answers with the
    // latest rate.
    EXPECT_NEAR(recorder.GetAverageFps(10), 21, 3);
    EXPECT_NEAR(recorder.GetAverageFps(0), 10, 0.1);
}

TEST(MemoryManagerTest, OnlyADevelopmentSetupShowsAToast)
{
    for (const auto setup : {Setup::Release, Setup::Development}) {
        // Everything is rebuilt for each setup, so a toast from one pass cannot be seen in the
        // next.
        Testing::TestPlatform platform;
        AppController app(setup);
        ErrorLoggingController reports;
        ToastController toasts;
        MemoryManager::OnLowMemory();
        EXPECT_EQ(toasts.IsShowing(MessageId::LowMemory), setup == Setup::Development);
    }
}

TEST(DevelopmentLogTest, ShowsErrorsAsPlainTextUntilItIsTouched)
{
    Testing::TestWindow platform;
    AppController app(Setup::Development);
    DevelopmentBuildErrorScreen screen;
    const auto view = platform.Show("import QtQuick\nimport Helvard.App\nItem { DevelopmentLogView { width: 390 } }");
    Log::Warning("not shown");
    Log::Error("<b>broken");
    // The text is markup with font tags, so a message has to be escaped or its own tags would be
    // read as formatting.
    EXPECT_TRUE(screen.Text().contains("&lt;b&gt;broken"));
    EXPECT_FALSE(screen.Text().contains("not shown"));

    platform.ui.Tap("developmentLog");
    EXPECT_FALSE(platform.ui.Shows("developmentLog"));
}

TEST(DevelopmentLogTest, KeepsTheNewestLines)
{
    Testing::TestPlatform platform;
    AppController app(Setup::Development);
    DevelopmentBuildErrorScreen screen;
    for (int line = 0; line < 1000; ++line)
        Log::Error(u"line %1."_s.arg(line));
    const QString text = screen.Text();
    EXPECT_EQ(text.count(u" - <font"_s), DevelopmentBuildErrorScreen::MaximumLines);
    EXPECT_TRUE(text.endsWith(u"line 999.</font>"_s));
    EXPECT_TRUE(text.contains(u"line 700."_s));
    EXPECT_FALSE(text.contains(u"line 699."_s));
}

TEST(DevelopmentLogTest, StaysEmptyInARelease)
{
    Testing::TestPlatform platform;
    // Without an argument the setup counts as a release here: neither a logged error nor a direct
    // message reaches the text.
    AppController app;
    DevelopmentBuildErrorScreen screen;
    Log::Error("broken");
    screen.ShowMessage("note");
    EXPECT_EQ(screen.Text(), "");
}

} // namespace
} // namespace Helvard::Controllers
