/*
 * Plays the sample film through the marker tracker and reports the median position error in
 * centimetres and the median time of a frame in milliseconds. Each benchmark iteration takes one
 * frame from the feed, so the iteration count is tied to the length of the film.
 */
#include "film/Film.h"
#include "platform/device/ar/MarkerTracker.h"
#include "platform/device/camera/DeviceCamera.h"
#include "support/TestPaths.h"
#include "support/TestPlatform.h"

#include <QDir>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace Helvard::Device {
namespace {

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    // An even count gives the upper of the two middle values: four values give index 2. An empty
    // list makes at() throw.
    return values.at(values.size() / 2);
}

/// One run through the sample film. A frame's time is that of decoding and tracking it, and a frame in which the marker
/// is missed counts as infinitely wrong.
void ArTracking(benchmark::State& state)
{
    constexpr float NearMetres = 1.5F;
    Testing::TestPlatform platform;
    const auto feed = DeviceCamera(QDir(Testing::SampleFolder()).filePath(Film::FileName)).Open();
    if (!feed || feed->HasFailed()) {
        state.SkipWithError("The sample film is missing");
        return;
    }

    MarkerTracker tracker(ArSettings{});
    std::vector<double> centimetres;
    std::vector<double> milliseconds;
    for ([[maybe_unused]] const auto iteration : state) {
        QElapsedTimer stopwatch;
        stopwatch.start();
        const ArFrame frame = tracker.Track(feed->TakeFrame().value());
        milliseconds.push_back(static_cast<double>(stopwatch.nsecsElapsed()) / 1e6);

        const QVector3D truth = Film::CameraPose(frame.number).position;
        // Only positions within 1.5 m of the origin are judged. Misses sort last as infinity, so
        // the median becomes infinite once half of these frames are missed.
        if (truth.length() <= NearMetres)
            centimetres.push_back(frame.cameraPose ? frame.cameraPose->position.distanceToPoint(truth) * 100 : qInf());
        platform.time.Step();
    }
    state.counters["ar_position_error_cm"] = Median(centimetres);
    state.counters["ar_frame_ms"] = Median(milliseconds);
}
BENCHMARK(ArTracking)->Iterations(Film::FrameCount);

} // namespace
} // namespace Helvard::Device
