#include "AppRig.h"

#include "platform/core/Guard.h"
#include "support/FirstSteps.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace Helvard::Testing {
namespace {

/// From the launch to the home screen, in real time, of a returning user whose every answer of the back end and the
/// content host comes a byte a second, with all of them saved by a start before. Its limit is in bench/limits.
void SlowNetworkStart(benchmark::State& state)
try {
    AppRig rig;
    rig.Start();
    std::vector<double> times;
    for ([[maybe_unused]] const auto iteration : state) {
        rig.backend.Inject({}, Fault::Trickle());
        rig.time.SetPaced(true);
        QElapsedTimer sinceLaunch;
        sinceLaunch.start();
        rig.Launch();
        WaitForState(rig.ui, StateType::Home, 60);
        times.push_back(static_cast<double>(sinceLaunch.nsecsElapsed()) / 1e6);
        rig.backend.ClearFaults();
    }
    std::ranges::sort(times);
    state.counters["slow_network_start_ms"] = times[times.size() / 2];
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}
BENCHMARK(SlowNetworkStart)->Iterations(3);

} // namespace
} // namespace Helvard::Testing
