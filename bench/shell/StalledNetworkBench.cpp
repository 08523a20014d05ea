#include "AppRig.h"

#include "content/startup/SplashController.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"
#include "support/FirstSteps.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace Helvard::Testing {
namespace {

/// A trickle runs into the deadlines of the start's steps, one after the other.
constexpr double PatienceSeconds = 900;

/// The longest time from the beginning of one frame to that of the next, in real time, while the app starts and opens
/// a design, and every answer of the back end and the content host comes a byte a second. The content is cached by a
/// start before. Only the product list comes at once: a start that cannot fetch it leads to onboarding, where no design
/// opens. Its limit is in bench/limits.
void StalledNetwork(benchmark::State& state)
try {
    AppRig rig;
    rig.Start();
    for ([[maybe_unused]] const auto iteration : state) {
        rig.backend.Inject(u"/available/mobile"_s, {});
        rig.backend.Inject({}, Fault::Trickle());
        rig.time.SetPaced(true);
        rig.Launch();

        double worst = 0;
        QElapsedTimer sinceFrameStarted;
        Connect(&FrameLoop::Instance(), &FrameLoop::FrameStarted, &FrameLoop::Instance(), [&] {
            if (sinceFrameStarted.isValid())
                worst = std::max(worst, static_cast<double>(sinceFrameStarted.nsecsElapsed()) / 1e6);
            sinceFrameStarted.start();
        });
        // Past the budget of network time the start checks no content, so the cache is not known to be up to date.
        WaitForState(rig.ui, StateType::Home, PatienceSeconds);
        rig.ui.WaitUntil(
            "the start's end", [] { return !Controllers::SplashController::Instance().IsLoading(); }, PatienceSeconds);
        rig.ChoosePredesign();
        rig.StartDesigning(PatienceSeconds);
        state.counters["stalled_network_worst_frame_ms"] = worst;
        rig.backend.ClearFaults();
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}
BENCHMARK(StalledNetwork)->Iterations(1);

} // namespace
} // namespace Helvard::Testing
