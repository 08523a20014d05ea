/*
 * Follows a download of two packages through the indicators on a page and through the overlays,
 * against a test back end that can delay, fail, corrupt or stop its answers. The common start
 * completes the first package and holds up the second, which gives a steady half-way state. From
 * there the tests break or restore the connection and check which texts, bars and buttons show.
 * Waits on real transfers have time limits, while animations are moved on by advancing the stage's
 * clock.
 */
#include "ui/toolkit/downloads/DownloadIndicators.h"
#include "app/AppController.h"
#include "app/services/OverlayController.h"
#include "app/services/ToastController.h"
#include "app/services/TransitionController.h"
#include "content/downloads/AssetDownloadManager.h"
#include "content/startup/SplashController.h"
#include "support/TestBackend.h"
#include "support/WidgetStage.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace Helvard::UI {
namespace {

using namespace Controllers;
using namespace std::chrono_literals;
using Mode = BaseDownloadIndicator::MessageMode;
using Testing::Fault;
using testing::IsEmpty;

const QString ConnectionTip = u"Check your connection. The download continues as soon as it is back."_s;

/// Bytes that packing does not make smaller.
QByteArray Noise(int size)
{
    // The size must be a multiple of 4, because the buffer is filled in whole 32-bit numbers. The
    // fixed seed gives the same bytes on every call and in every run.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator(1).generate(reinterpret_cast<quint32*>(bytes.begin()), reinterpret_cast<quint32*>(bytes.end()));
    return bytes;
}

class DownloadIndicators : public testing::Test, protected Testing::TestBackend, protected Testing::WidgetStage {
protected:
    DownloadIndicators() : WidgetStage(SettingsJson())
    {
        // The members below are built before this body runs, so the controllers exist when the
        // indicators load.
        Open("Column { width: 390; GeneralDownloadIndicator {} PageEndDownloadIndicator {} } OverlayLayer {}");
    }

    // The scene belongs to a base class and would outlive the controllers declared here. It is
    // taken down first, so that no item is left without them.
    ~DownloadIndicators() override { root.reset(); }

    /// Downloads the first of two packages of 1.9 MB, and is then held up.
    void DownloadHalf()
    {
        PutContent({{u"a/file"_s, Noise(1'900'000)}, {u"b/file"_s, Noise(1'900'000)}});
        // Longer than one sample of the speed.
        Inject(u"a.zip"_s, Fault::Delay(1200ms));
        Inject(u"b.zip"_s, Fault::Delay(60s));
        downloads.Initialize();
        downloads.StartAssetUpdate(QStringList{u"a/file"_s, u"b/file"_s});
        // Once a's 1.9 MB count as complete, b's delay of 60 s keeps the total at half of 3.8 MB
        // for the rest of the test.
        ui.WaitUntil(
            "half", [&] { return downloads.DownloadSizeCompleted() > 1.8f; }, 20);
    }

    AppController app;
    ToastController toasts;
    OverlayController overlays;
    TransitionController transitions;
    AssetDownloadManager downloads;
    SplashController loader;
};

TEST_F(DownloadIndicators, TheTimeLeftHasItsTwoLargestUnits)
{
    // At a speed of 1 the megabytes left equal the seconds left. 3601 drops its second because
    // minutes would be the next unit after hours, and 90,000 stays at 25 hours as there is no unit
    // above that.
    const std::pair<int, const char*> cases[] = {
        {0, "0 sec"},     {1, "1 sec"},     {6, "6 secs"},          {120, "2 mins"},      {125, "2 mins 5 secs"},
        {3600, "1 hour"}, {3601, "1 hour"}, {3660, "1 hour 1 min"}, {90'000, "25 hours"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(DownloadIndicatorTextDescription::Message(seconds, 100'000, 1),
                  u"%1 / 100000 MB, %2 left"_s.arg(100'000 - seconds).arg(QLatin1StringView(text)));
    }
    // At speed 0 no time can be given, so that part of the text is left out. A tiny speed gives
    // 3e30 seconds, far beyond an int, and the result must still be positive.
    EXPECT_EQ(DownloadIndicatorTextDescription::Message(3, 10, 0), u"7 / 10 MB"_s);
    EXPECT_GT(DownloadIndicatorTextDescription::GetSecondsLeft(3, 1e-30f), 0);
}

TEST_F(DownloadIndicators, FollowADownloadThroughProgressErrorAndFinish)
{
    auto& general = Get<GeneralDownloadIndicator>();
    auto& pageEnd = Get<PageEndDownloadIndicator>();
    EXPECT_EQ(pageEnd.height(), 0);

    DownloadHalf();
    time.Advance(1.2);
    EXPECT_EQ(pageEnd.height(), 83);
    EXPECT_NEAR(FindItem<DownloadIndicatorFill>(general).FillAmount(), 0.75, 0.02);
    // 0.75 of 3.8 MB is 2.85, shown as 3, and the total is shown as 4.
    EXPECT_TRUE(FindItem<DownloadIndicatorTextDescription>(pageEnd).Text().startsWith(u"3 / 4 MB"));
    ui.Tap(u"downloadInfoButton"_s);
    EXPECT_TRUE(ui.Shows(u"downloadOverlay"_s));

    Stop();
    ui.WaitUntil(
        "error", [&] { return general.Mode() == Mode::Error; }, 20);
    EXPECT_EQ(ui.FindAll(u"Download paused"_s).size(), 2U);

    // Done before the restart, as b's delay of 60 s would outlast the 30 s allowed for the finish.
    ClearFaults();
    Restart();
    ui.WaitUntil(
        "finish", [&] { return general.Mode() == Mode::Finished; }, 30);
    EXPECT_EQ(ui.FindAll(u"All content is on this device"_s).size(), 2U);
    ui.Tap(u"downloadOverlay/closeButton"_s);
    EXPECT_FALSE(overlays.IsShown(OverlayType::DownloadTooltip));
    time.Advance(4);
    EXPECT_EQ(Get(u"downloadSuccessIcon"_s).opacity(), 0);
}

TEST_F(DownloadIndicators, TheOverlayTellsOfTheContentHostNotOfTheBackEnd)
{
    // Only the back end's paths fail; the packages still arrive. The connection test has to finish
    // first, so that the loader already holds the back end to be unreachable when the download
    // starts.
    Inject(u"/api/"_s, Fault::Fail(503));
    const RoutineHandle test = StartRoutine(&loader, loader.Backend().TestConnection());
    ui.WaitUntil("the connection test", [&] { return !test.IsRunning(); });
    ASSERT_FALSE(loader.BackendReachable());

    DownloadHalf();
    ui.Tap(u"downloadInfoButton"_s);
    EXPECT_TRUE(ui.Shows(u"downloadOverlay/Downloading 3D content"_s));
    EXPECT_THAT(ui.FindAll(u"Download paused"_s), IsEmpty());
}

TEST_F(DownloadIndicators, TheTransitionOverlayOffersAWayBackOnlyWhileItWaitsForDownloads)
{
    // Nothing is being downloaded yet, so the overlay comes without a way back. It is hidden again
    // so that it opens afresh during the download.
    overlays.ToggleOverlay(OverlayType::DesignViewTransition, true);
    EXPECT_FALSE(ui.Shows(u"overlayBackButton"_s));
    overlays.ToggleOverlay(OverlayType::DesignViewTransition, false);

    DownloadHalf();
    overlays.ToggleOverlay(OverlayType::DesignViewTransition, true);
    EXPECT_NEAR(Get<DownloadIndicatorScaleTransform>().FillAmount(), 0.5, 0.01);
    // The loading tip appears only once a speed has been measured.
    ui.WaitUntil(
        "a speed", [&] { return ui.Shows(u"loadingTip"_s); }, 5);
    Stop();
    ui.WaitFor(u"errorTip"_s);
    // Gives the change from one tip to the other time to end before both are checked.
    time.Advance(1);
    EXPECT_FALSE(ui.Shows(u"loadingTip"_s));
    EXPECT_TRUE(ui.Shows(ConnectionTip));

    ui.Tap(u"overlayBackButton"_s);
    ui.Settle();
    EXPECT_FALSE(overlays.IsShown(OverlayType::DesignViewTransition));
}

TEST_F(DownloadIndicators, TheTransitionOverlaySaysWhenAllThatIsLeftCameWrong)
{
    PutContent({{u"a/file"_s, Noise(1'900'000)}, {u"b/file"_s, Noise(1'900'000)}});
    Inject(u"b.zip"_s, Fault::Corrupt());
    downloads.Initialize();
    downloads.StartAssetUpdate(QStringList{u"a/file"_s, u"b/file"_s});
    // Both conditions are needed: a has arrived whole, and b was rejected and waits for its next
    // try. Only then is everything that is left faulty content and not a lost connection, so the
    // tip must be a different one.
    ui.WaitUntil(
        "a, with b held back", [&] { return downloads.DownloadSizeCompleted() > 1.8f && downloads.WaitsToRetry(); },
        20);

    overlays.ToggleOverlay(OverlayType::DesignViewTransition, true);
    ui.WaitFor(u"errorTip"_s);
    EXPECT_TRUE(ui.Shows(u"Some content did not arrive as it should. It is downloaded again in a while."_s));
    EXPECT_FALSE(ui.Shows(ConnectionTip));
}

} // namespace
} // namespace Helvard::UI
