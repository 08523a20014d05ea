/*
 * Times two kinds of drawing on the same steel car: frames while the camera circles it, and the
 * taking of screenshots. Each benchmark builds the car, then hands one unit of work to a shared
 * helper that repeats it and returns the median. That median goes into a counter in milliseconds,
 * which is the figure to read; the benchmark loop itself runs once.
 */
#include "app/diagnostics/QualityController.h"
#include "app/localization/LocalizationController.h"
#include "platform/graphics/SceneViewport.h"
#include "platform/ui/Window.h"
#include "scene/camera/CameraController.h"
#include "scene/screenshots/ScreenshotController.h"
#include "studio/CarStudio.h"
#include "support/TestPaths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace Helvard {
namespace {

using namespace Controllers;

/// A costly car to draw, at the default quality: brushed steel all round, with a large mirror.
struct SteelCar {
    SteelCar()
    {
        Studio::CarStudio::LoadCatalogue(Testing::SampleFolder(), u"altavo-500"_s);
        Studio::CarStudio::Open(u"altavo-500"_s, u"metro"_s);
        if (!studio.Build())
            throw Failure(u"The design could not be built"_s);
    }

    // Members are initialised before the constructor's body runs, so the studio and both
    // controllers exist when the catalogue is loaded and the car built.
    Studio::CarStudio studio{Testing::SampleFolder() + u"/content"_s};
    QualityController quality;
    LocalizationController localization;
};

// Needs at least one run, as an element is read after sorting. With 3 runs it returns index 1, the
// true middle; with 120 it returns index 60, the upper of the two middle values.
template <typename Action>
double MedianMilliseconds(std::size_t runs, const Action& action)
{
    std::vector<double> milliseconds(runs);
    for (double& taken : milliseconds) {
        QElapsedTimer stopwatch;
        stopwatch.start();
        action();
        taken = static_cast<double>(stopwatch.nsecsElapsed()) / 1e6;
    }
    std::ranges::sort(milliseconds);
    return milliseconds[runs / 2];
}

/// Once round the car; each frame counts from its first hook until the window has shown it.
void Orbit(benchmark::State& state)
{
    constexpr int Frames = 120;
    SteelCar car;
    UI::Window window;
    Graphics::SceneViewport viewport(window.contentItem());
    viewport.setSize(window.size());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("The window did not open");
        return;
    }

    bool shown = false;
    // With the viewport as context the lambda runs in the viewport's thread, even where Qt Quick
    // emits the signal from a render thread, so a plain bool is enough.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &viewport, [&] { shown = true; });
    CameraController& camera = CameraController::Instance();
    camera.SetCameraActive(true);
    for ([[maybe_unused]] auto iteration : state) {
        state.counters["orbit_frame_ms"] = MedianMilliseconds(Frames, [&] {
            // 360 / 120 turns the camera by 3 degrees a frame, so the run ends where it began.
            camera.SetTargetAngles(camera.TargetAngles() + QVector2D(360.0F / Frames, 0));
            // Cleared before the step, not after: a swap reported during the step would otherwise
            // be wiped, and the loop below could wait for one that never comes.
            shown = false;
            car.studio.Step();
            while (!shown)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
    }
}
BENCHMARK(Orbit)->Iterations(1);

void Screenshots(benchmark::State& state)
{
    const SteelCar car;
    for ([[maybe_unused]] auto iteration : state)
        state.counters["screenshots_ms"] = MedianMilliseconds(3, ScreenshotController::TakeScreenshots);
}
BENCHMARK(Screenshots)->Iterations(1);

} // namespace
} // namespace Helvard
