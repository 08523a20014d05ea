/*
 * Turns frame times into a short history of frame rates and averages its newest part. `Update`
 * runs with each frame of the loop, adds samples at the back and trims old ones at the front, so
 * the list stays ordered by time. `GetAverageFps` relies on that order.
 */
#include "app/diagnostics/FramerateRecorder.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"

namespace Helvard::Controllers {

namespace {

/// Seconds between two samples, and between two trims of the list.
constexpr float SampleFrequency = 0.2F;
constexpr float SampleCleanFrequency = 5;
constexpr std::size_t CleanToSamples = 256;

} // namespace

FramerateRecorder::FramerateRecorder()
{
    Connect(&FrameLoop::Instance(), &FrameLoop::Update, this, &FramerateRecorder::Update);
}

void FramerateRecorder::Update()
{
    const FrameLoop& loop = FrameLoop::Instance();
    m_timeLeftToNextSample -= loop.DeltaTime();
    if (m_timeLeftToNextSample < 0) {
        // The interval starts anew instead of making up for lost time, so a long frame yields one
        // sample, not several.
        m_timeLeftToNextSample = SampleFrequency;
        m_samples.push_back({loop.Time(), 1 / loop.UnscaledDeltaTime()});
    }

    m_timeLeftToClean -= loop.DeltaTime();
    if (m_timeLeftToClean < 0) {
        m_timeLeftToClean = SampleCleanFrequency;
        // Leaves 255 samples. About 25 more arrive before the next trim, so the list grows to some
        // 280.
        while (m_samples.size() >= CleanToSamples)
            m_samples.pop_front();
    }
}

float FramerateRecorder::GetAverageFps(float averagingTime, bool verboseDebug) const
{
    if (m_samples.size() < 2)
        return 0;

    float sum = 0;
    QStringList values;
    // Goes from the newest sample backwards, so the first one that is too old ends the search.
    for (auto newer = m_samples.rbegin(); newer != m_samples.rend(); ++newer) {
        const Sample& sample = *newer;
        if (FrameLoop::Instance().Time() - sample.time >= averagingTime)
            break;
        sum += sample.fps;
        values.append(QString::number(sample.fps, 'f', 2));
    }
    if (verboseDebug) {
        Log::Info(u"Got averate fps for %1 seconds (%2 samples): \n"_s.arg(averagingTime).arg(values.size()) +
                  values.join(u" | "));
    }
    // A window shorter than the time since the last sample holds none, and dividing by the count
    // would then fail.
    return values.isEmpty() ? Fps() : sum / static_cast<float>(values.size());
}

int FramerateRecorder::GetMaximumFps()
{
    return FrameLoop::Instance().TargetFrameRate();
}

} // namespace Helvard::Controllers
