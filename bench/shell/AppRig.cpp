/*
 * Drives the whole app through its user interface for the benchmarks, from launch to the home
 * screen, into a design and back. Each step taps named elements and then waits for a condition, so
 * the next step finds the screen it expects. The steps build on each other: a design is chosen
 * from the home screen, opened from the shape screen and left from the car. Opening a design is
 * also where the times are taken, by listening to frames while the wait runs.
 */
#include "AppRig.h"

#include "app/AppController.h"
#include "app/services/OverlayController.h"
#include "app/states/State.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/FrameLoop.h"
#include "platform/ui/Window.h"
#include "scene/SceneManager.h"
#include "support/DesignSteps.h"
#include "support/FirstSteps.h"

#include <QElapsedTimer>

#include <algorithm>
#include <optional>

namespace Helvard::Testing {
namespace {

using namespace Controllers;

// Being in the design state is not enough: the car may still be rebuilding, or the transition or
// loading overlay may still cover it.
bool CarShows()
{
    return CurrentState() == StateType::Design && !SceneManager::Instance().UpdatingVisualization() &&
           !OverlayController::Instance().IsShown(OverlayType::DesignViewTransition) &&
           !OverlayController::Instance().IsShown(OverlayType::GenericLoading);
}

} // namespace

AppRig::AppRig()
{
    m_options.dataFolder = temporary.filePath(u"data"_s);
    m_options.settings = backend.SettingsJson();
    RememberOnboarding(m_options.dataFolder, u"DEU"_s, u"en"_s);
}

void AppRig::Launch()
{
    // The running app is destroyed before the next one is built from the same options and data
    // folder.
    m_application.reset();
    m_application.emplace(m_options, time);
    ui.Open();
}

void AppRig::Start()
{
    Launch();
    WaitForHome(ui);
}

void AppRig::ChoosePredesign()
{
    ui.Tap(u"newBuildingEntry"_s);
    // The qualifier is needed: unqualified, the name would find this member function, which takes
    // no arguments.
    Testing::ChoosePredesign(ui, u"altavo-500"_s, u"nordic"_s, u"tide"_s);
    ui.WaitFor(u"startButton"_s);
}

AppRig::Opening AppRig::StartDesigning(double timeoutSeconds)
{
    const auto millisecondsOf = [](const QElapsedTimer& timer) {
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    };
    QElapsedTimer timer;
    // Stays empty until a swapped frame shows the car, and is then left alone, so later frames
    // cannot change the result. It also ends the wait and the search for the longest frame.
    std::optional<double> milliseconds;
    const QMetaObject::Connection drawing = QObject::connect(&UI::Window::Instance(), &QQuickWindow::frameSwapped, [&] {
        if (!milliseconds && CarShows())
            milliseconds = millisecondsOf(timer);
    });
    double longestFrame = 0;
    QElapsedTimer sinceFrameStarted;
    const QMetaObject::Connection framing = QObject::connect(&FrameLoop::Instance(), &FrameLoop::FrameStarted, [&] {
        // The first frame only starts the stopwatch, as no earlier start exists to measure from.
        // Frames starting at 0, 16 and 66 ms give 16 and 50, so 50 is kept.
        if (sinceFrameStarted.isValid() && !milliseconds)
            longestFrame = std::max(longestFrame, millisecondsOf(sinceFrameStarted));
        sinceFrameStarted.start();
    });
    // Started before the tap, so the work done in handling the tap counts too.
    timer.start();
    ui.Tap(u"startButton"_s);
    ui.WaitUntil(
        "the car on screen", [&] { return milliseconds.has_value(); }, timeoutSeconds);
    QObject::disconnect(drawing);
    QObject::disconnect(framing);
    // Outside the measured time: background work may go on after the car shows, and the next step
    // should start without it.
    WaitForCar(timeoutSeconds);
    return {.untilShown = *milliseconds, .longestFrame = longestFrame};
}

void AppRig::FinishDoor(const QString& finishId)
{
    OpenFromEditMenu(ui, u"doors"_s);
    ui.Tap(u"doorFinishes/%1 button"_s.arg(finishId));
    ui.WaitUntil("the new door", [] { return !SceneManager::Instance().UpdatingVisualization(); });
    CloseEditors(ui);
}

void AppRig::Leave()
{
    ui.Tap(u"designView/backButton"_s);
    ui.Tap(u"leavePrompt/exit"_s);
    WaitForState(ui, StateType::Home);
    ui.Settle();
    // Comes last, so that requests recorded while the app settles are dropped as well.
    backend.ClearExchanges();
}

void AppRig::WaitForCar(double timeoutSeconds)
{
    ui.WaitUntil(
        "the car", [] { return CarShows() && BackgroundWork::IsSettled(); }, timeoutSeconds);
}

} // namespace Helvard::Testing
