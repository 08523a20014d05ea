/*
 * Judges the 3D view from outside, by grabbed window pixels, the camera's targets and the measured
 * size of a car part. Two small picture checks tell the car, or its shadow alone, from the
 * backdrop. Where a fault might last a single frame, a handler on the frame loop inspects frames
 * while the test drives the screens, leaving out those under the transition overlay. The zoom test
 * learns both limits with the wheel and then holds pinches to them. The last suite runs once for
 * each of two window sizes and measures how large an edited part appears above the panel.
 */
#include "CarEditing.h"
#include "app/services/OverlayController.h"
#include "data/constants/ComponentTypes.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"
#include "platform/ui/Window.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraController.h"
#include "support/DesignSteps.h"
#include "support/FirstSteps.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace Helvard::Testing {
namespace {

using namespace DataConstants::ComponentType;
using testing::IsEmpty;

// Both frame watchers skip a frame while this holds, so that what the transition still covers is
// not judged.
bool IsOverlaid()
{
    return Controllers::OverlayController::Instance().IsShown(Controllers::OverlayType::DesignViewTransition);
}

/// Whether the 3D view shows the car's shadow without the car. Seen from the front, the car stands in the middle of
/// the window, on the row of its edge where the backdrop shows; the shadow lies on the ground below it, above the
/// buttons.
bool ShowsShadowAlone(const QImage& picture, int buttonsTop)
{
    const int middle = picture.height() / 2;
    const QRgb backdrop = picture.pixel(2, middle);
    // A middle pixel unlike the backdrop counts as the car, so whatever shadow there is does not
    // stand alone.
    if (picture.pixel(picture.width() / 2, middle) != backdrop)
        return false;
    // The scan ends 16 pixels above the buttons, so that they are not taken for a shadow. In a
    // picture 800 high with the buttons at 700, it covers rows 400 to 683. If the buttons begin
    // less than 17 pixels below the middle, no row is scanned and the answer is false.
    for (int y = middle; y < buttonsTop - 16; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != backdrop)
                return true;
        }
    }
    return false;
}

/// Whether the 3D view shows the car: seen from the front, it stands in the middle of the window, where the backdrop
/// shows at the window's edge.
bool ShowsCar(const QImage& picture)
{
    const int middle = picture.height() / 2;
    return picture.pixel(picture.width() / 2, middle) != picture.pixel(2, middle);
}

class CarViewJourney : public CarEditing {};

TEST_F(CarViewJourney, TheCarAndItsShadowComeIntoViewTogether)
{
    // Each road is a label for the failure messages and the taps or link that lead to the design
    // screen. The inner lambdas hold references to the test, so they must run within it.
    const std::vector<std::pair<const char*, std::function<void()>>> roads{
        {"by a link", [&] { OpenLink(u"https://helvard.example/#/edit/FIN/altavo-500/U204"_s); }},
        {"from the products",
         [&] {
             ui.Tap(u"existingBuildingEntry"_s);
             ui.Tap(u"full-replacement/altavo-500"_s);
             ui.Tap(u"blankDesignButton"_s);
             ui.Tap(u"startButton"_s);
         }},
    };
    for (const auto& [road, open] : roads) {
        StartAtHome();
        int framesInView = 0;
        int framesWithShadowAlone = 0;
        // Each frame as it is shown, also those that pass while the driver presses.
        const auto watch = Connect(&FrameLoop::Instance(), &FrameLoop::FrameStarted, &FrameLoop::Instance(), [&] {
            // Frames of other screens and frames under the overlay count neither as seen nor as
            // faulty.
            if (CurrentState() != StateType::Design || IsOverlaid())
                return;
            ++framesInView;
            // The position is read anew for each frame, as the buttons may still be moving.
            // Rounding down keeps the scan clear of a button that begins between two pixel rows.
            const int buttonsTop = qFloor(ui.Find(u"designView/editButton"_s).mapToScene({0, 0}).y());
            framesWithShadowAlone += ShowsShadowAlone(UI::Window::Instance().grabWindow(), buttonsTop) ? 1 : 0;
        });
        open();
        WaitForState(StateType::Design);
        WaitForCar();
        // The handler refers to this pass's counters. Left connected, it would write to them after
        // they are gone.
        QObject::disconnect(watch);
        // Without a single frame judged, the zero expected below would prove nothing.
        EXPECT_GT(framesInView, 0) << road;
        EXPECT_EQ(framesWithShadowAlone, 0) << road;
    }
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(CarViewJourney, TheDesignScreenShowsTheWholeCarAgainWhenAnEditorCloses)
{
    Open(u"altavo-500"_s, u"N101"_s);
    // The reference for every later comparison. Images are compared pixel by pixel, so a car that
    // comes back slightly turned, moved or changed fails.
    const QImage atFirst = CarPicture();
    for (const QString& editor : {u"floor"_s, u"ceiling"_s, u"cop"_s, u"doors"_s}) {
        OpenFromEditMenu(ui, editor);
        CarPicture();
        CloseEditors(ui);
        ASSERT_EQ(CurrentState(), StateType::Design) << editor.toStdString();
        // Checked apart from the picture, so that a failure tells a camera still turned away from
        // a car that is drawn differently.
        EXPECT_EQ(Controllers::CameraController::Instance().TargetAngles(), QVector2D(0, 0)) << editor.toStdString();
        EXPECT_EQ(CarPicture(), atFirst) << editor.toStdString();
    }
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(CarViewJourney, TheFirstFrameAfterTheLoadingOverlayShowsTheCar)
{
    StartAtHome();
    std::optional<QImage> firstInView;
    // Connected before the first tap, so that the first uncovered frame cannot slip by. Once the
    // optional is filled, later frames leave it alone.
    const auto watch = Connect(&FrameLoop::Instance(), &FrameLoop::FrameStarted, &FrameLoop::Instance(), [&] {
        if (!firstInView && CurrentState() == StateType::Design && !IsOverlaid())
            firstInView = UI::Window::Instance().grabWindow();
    });
    ui.Tap(u"newBuildingEntry"_s);
    ChoosePredesign(ui, u"altavo-500"_s, u"nordic"_s, u"tide"_s);
    ui.Tap(u"startButton"_s);
    WaitForCar();
    QObject::disconnect(watch);
    // Must stop the test when no frame was caught, because the next line reads the optional's
    // value.
    ASSERT_TRUE(firstInView.has_value());
    EXPECT_TRUE(ShowsCar(*firstInView));
    // Tells a car that came too late from one that never came: in the second case this check fails
    // as well.
    EXPECT_TRUE(ShowsCar(UI::Window::Instance().grabWindow())) << "not even once the car stands";
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(CarViewJourney, TheWheelAndPinchesZoomInEvenStepsWithinLimits)
{
    StartAtHome();
    OpenPredesign(u"altavo-500"_s, u"U204"_s);
    Controllers::CameraController& camera = Controllers::CameraController::Instance();
    const QPointF middle = QRectF(QPointF(), options.windowSize).center();
    // Share of the window's height that the car's bounds take up. Each projected corner becomes a
    // rectangle of one pixel, because uniting rectangles passes over those without any size.
    // Corners from y = 200 to y = 600 in a window 800 high give 401 / 800, about 0.5.
    const auto carHeightOnScreen = [&] {
        ui.Settle();
        QRectF shown;
        for (const QVector3D corner : SceneManager::Instance().ReflectionBounds().Corners())
            shown |= QRectF(camera.MainCamera().Project(corner, options.windowSize), QSizeF(1, 1));
        return shown.height() / options.windowSize.height();
    };
    // Every notch by the same factor, the other way by its inverse, until a limit holds the zoom.
    const auto wheel = [&](int notch) {
        // The zoom before the first turn leads the list, so 25 turns give 26 entries and entry 1
        // divided by entry 0 is the first step.
        std::vector<float> zooms{camera.TargetZoom()};
        for (int turn = 0; turn < 25; ++turn) {
            ui.Wheel(middle, notch);
            zooms.push_back(camera.TargetZoom());
        }
        return zooms;
    };
    const auto expectEvenSteps = [](const std::vector<float>& zooms, float factor) {
        // Two equal values at the end mean that the last notch moved nothing, so a limit was
        // reached. A failed assertion leaves only this lambda, and the test goes on.
        ASSERT_EQ(zooms.end()[-1], zooms.end()[-2]) << "no limit";
        // Stops at the first entry that equals the limit, since the step onto it may be cut short.
        // For 1, 1.1, 1.21, 1.25, 1.25 the two steps of 1.1 are checked and the shorter one to
        // 1.25 is not.
        for (std::size_t step = 1; step < zooms.size() && zooms[step] != zooms.back(); ++step)
            EXPECT_NEAR(zooms[step] / zooms[step - 1], factor, 0.001) << "notch " << step;
    };
    const float startHeight = carHeightOnScreen();

    const std::vector<float> away = wheel(-1);
    // A turn away raises the zoom value and makes the car smaller. The factor is measured here and
    // not written down, so only its evenness and its least size are fixed.
    const float factor = away[1] / away[0];
    EXPECT_GT(factor, 1.05F);
    expectEvenSteps(away, factor);
    const float farthest = away.back();
    EXPECT_GE(carHeightOnScreen(), 0.2) << "the car shrinks too far";
    EXPECT_LT(carHeightOnScreen(), startHeight);

    // Starts at the far limit, so the whole range is crossed and the first step is already a full
    // one.
    const std::vector<float> closer = wheel(1);
    expectEvenSteps(closer, 1 / factor);
    const float nearest = closer.back();
    EXPECT_TRUE(LooksAt(WallC)) << "nearest, the camera stands in the car";

    // One event of three notches must come to the same as three events of one. With a nearest zoom
    // of 2 and a factor of 1.1, the target is 2.662.
    ui.Wheel(middle, -3);
    EXPECT_NEAR(camera.TargetZoom(), nearest * factor * factor * factor, 0.001) << "a quick turn of three notches";

    // Spreading from 60 to 380 zooms in. Repeating it runs into the limit, which must be exactly
    // the one the wheel found; the reverse pinch does the same for the far end.
    for (int pinch = 0; pinch < 4; ++pinch)
        ui.Pinch(middle, 60, 380);
    EXPECT_EQ(camera.TargetZoom(), nearest);
    for (int pinch = 0; pinch < 4; ++pinch)
        ui.Pinch(middle, 380, 60);
    EXPECT_EQ(camera.TargetZoom(), farthest);
    EXPECT_GE(carHeightOnScreen(), 0.2);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

/// The phone's and the tablet's window.
class CarView : public CarEditing, public testing::WithParamInterface<QSize> {
protected:
    // The size has to be in the options before a test body opens the app.
    CarView() { options.windowSize = GetParam(); }
};

TEST_P(CarView, EachEditorShowsItsPartLargeAboveThePanel)
{
    // One row of the table: how to reach the editor, which part of the car to measure and how
    // large it must be. The name goes into messages and picture names.
    struct Editor {
        QString name;
        std::function<void()> open;
        QString part;
        /// Of the window above the panel; thin parts are judged by their span alone.
        double leastArea;
    };
    // The returned function keeps its own copy of the part's name, because it is called from the
    // table long after the argument is gone.
    const auto fromMenu = [&](const QString& part) { return [this, part] { OpenFromEditMenu(ui, part); }; };
    const std::vector<Editor> editors{
        {u"floor"_s, fromMenu(u"floor"_s), Floor, 0.2},
        {u"ceiling"_s, fromMenu(u"ceiling"_s), Ceiling, 0.2},
        {u"back wall"_s,
         [&] {
             // The back wall has no entry of its own in this table's menu helper; it is reached
             // through the walls, so the menu function is called on the spot and a tap follows.
             fromMenu(u"walls"_s)();
             ui.Tap(u"backWallButton"_s);
         },
         WallC, 0.2},
        {u"doors"_s, fromMenu(u"doors"_s), DoorA, 0.2},
        {u"controls"_s, fromMenu(u"cop"_s), COP, 0},
        {u"handrails"_s, [&] { OpenAccessory(ui, u"handrails"_s); }, Handrail, 0},
        {u"mirrors, after an edit"_s,
         [&] {
             OpenAccessory(ui, u"mirrors"_s);
             Press(u"mirrorToggle"_s);
             Press(u"MR2 button"_s);
         },
         Mirror, 0.2},
    };

    Open(u"altavo-500"_s, u"U204"_s);
    for (const Editor& editor : editors) {
        editor.open();
        const Sight sight = SightAbovePanel(editor.part);
        // Only the text before the first comma goes into the picture's name, so "mirrors, after an
        // edit" ends in "-mirrors".
        Snap(u"framing-%1x%2-%3"_s.arg(GetParam().width())
                 .arg(GetParam().height())
                 .arg(editor.name.section(u',', 0, 0)));
        EXPECT_GE(sight.span, 0.6) << editor.name.toStdString();
        // For the controls and the handrails the least area is 0, which leaves the span as the
        // measure that counts.
        EXPECT_GE(sight.area, editor.leastArea) << editor.name.toStdString();
        CloseEditors(ui);
    }
    EXPECT_THAT(log.Problems(), IsEmpty());
}

// Any size other than the phone's is named "Tablet". A third size would need a name of its own,
// since names within a suite must differ.
INSTANTIATE_TEST_SUITE_P(Devices, CarView, testing::Values(UI::Window::PhoneSize, UI::Window::TabletSize),
                         [](const auto& size) {
                             return size.param == UI::Window::PhoneSize ? std::string("Phone") : std::string("Tablet");
                         });

} // namespace
} // namespace Helvard::Testing
