#include "AppRig.h"

#include "support/ProcessFigures.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <vector>

namespace Helvard::Testing {
namespace {

/// Seconds of processor time, used by all the threads of this process: the app's and the back end's.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The middle of a few figures, which a single passing peak does not move.
double Median(std::vector<double> figures)
{
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

/// The first opening of a design in each of a few runs, whose content is cached but none of it loaded yet: the median
/// of its time until the car shows, and that of its longest frame.
AppRig::Opening MedianOpening(AppRig& rig)
{
    constexpr int Runs = 3;
    std::vector<double> untilShown;
    std::vector<double> longestFrames;
    for (int run = 0; run < Runs; ++run) {
        rig.time.SetPaced(false);
        rig.Start();
        rig.ChoosePredesign();
        rig.time.SetPaced(true);
        const AppRig::Opening opening = rig.StartDesigning();
        untilShown.push_back(opening.untilShown);
        longestFrames.push_back(opening.longestFrame);
    }
    return {.untilShown = Median(untilShown), .longestFrame = Median(longestFrames)};
}

/// Percent of one core while the car stands and nobody touches the screen, in real time.
double IdleCpuPercent(AppRig& rig)
{
    rig.time.SetPaced(true);
    rig.time.Advance(2);
    const double cpuBefore = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    rig.time.Advance(5);
    return (CpuSeconds() - cpuBefore) / (static_cast<double>(wall.nsecsElapsed()) / 1e9) * 100;
}

/// From the 5th to the 50th round of opening a design, editing it and leaving, in percent of what the process held at
/// the home screen after the 5th. What it holds at the home screen jumps by up to 15 MB from one round to the next and
/// back, so each end is the median of five rounds: the 5th to the 9th, and the 46th to the 50th.
double RoundsGrowthPercent(AppRig& rig)
{
    constexpr int Rounds = 50;
    constexpr int Baseline = 5;
    constexpr int Span = 5;
    rig.time.SetPaced(false);
    rig.Leave();
    std::vector<double> megabytes;
    for (int round = 1; round <= Rounds; ++round) {
        rig.ChoosePredesign();
        rig.StartDesigning();
        rig.FinishDoor(round % 2 == 0 ? u"ST2"_s : u"ST3"_s);
        rig.Leave();
        megabytes.push_back(ResidentMegabytes());
    }
    const double atBaseline = Median({megabytes.begin() + Baseline - 1, megabytes.begin() + Baseline - 1 + Span});
    const double atEnd = Median({megabytes.end() - Span, megabytes.end()});
    return (atEnd - atBaseline) / atBaseline * 100;
}

/// The design screen of the whole app. Its limits are in bench/limits.
void DesignScreen(benchmark::State& state)
try {
    AppRig rig;
    rig.Start();
    for ([[maybe_unused]] const auto iteration : state) {
        const AppRig::Opening opening = MedianOpening(rig);
        state.counters["design_open_ms"] = opening.untilShown;
        state.counters["design_open_worst_frame_ms"] = opening.longestFrame;
        state.counters["idle_cpu_percent"] = IdleCpuPercent(rig);
        state.counters["rss_mb"] = ResidentMegabytes();
        state.counters["rss_growth_percent"] = RoundsGrowthPercent(rig);
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}
BENCHMARK(DesignScreen)->Iterations(1);

} // namespace
} // namespace Helvard::Testing
