#pragma once

#include "platform/core/ControllerBehaviour.h"

#include <deque>

namespace Helvard::Controllers {

/// Samples the frame rate five times a second, and remembers about the last 50 seconds.
class FramerateRecorder final : public ControllerBehaviour<FramerateRecorder> {
    Q_OBJECT

public:
    FramerateRecorder();

    /// Over the last `averagingTime` seconds; `Fps` when no sample is that recent, 0 with fewer than two samples.
    float GetAverageFps(float averagingTime, bool verboseDebug = false) const;
    /// The newest sample; 0 without one.
    float Fps() const { return m_samples.empty() ? 0 : m_samples.back().fps; }
    static int GetMaximumFps();

private:
    struct Sample {
        double time;
        float fps;
    };

    void Update();

    std::deque<Sample> m_samples;
    float m_timeLeftToNextSample = 0;
    float m_timeLeftToClean = 0;
};

} // namespace Helvard::Controllers
