#pragma once

#include "platform/core/Clock.h"

#include <QAnimationDriver>
#include <QElapsedTimer>

#include <functional>

namespace Helvard::Testing {

/// A clock that moves only when a test steps it, and with it the frame loop and the QML animations.
///
/// Paced, each step first waits until its frame is due in real time, as the app's own loop does, and a frame that
/// comes late is not caught up on: what a benchmark times or counts then is what a user would see.
class VirtualTime : public Clock {
public:
    VirtualTime();

    double Now() const override { return m_now; }

    /// Runs frames at the loop's target rate, with Qt's events in between.
    void Step(int frames = 1);
    /// Runs frames until that much time has passed.
    void Advance(double seconds);
    /// Runs frames until the condition holds; false when that takes longer. While a request or a worker thread is
    /// under way, time passes no faster than in reality; paced, it never does, and the frames come when they are due.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double timeoutSeconds = 120);

    /// Off at first.
    void SetPaced(bool paced);

private:
    void WaitForNextFrame();

    class AnimationDriver final : public QAnimationDriver {
    public:
        explicit AnimationDriver(const Clock& clock) : m_clock(clock) {}
        qint64 elapsed() const override { return qRound64((m_clock.Now() - m_startedAt) * 1000); }

    private:
        void start() override;

        const Clock& m_clock;
        double m_startedAt = 0;
    };

    double m_now = 0;
    bool m_paced = false;
    /// Since pacing began, which was at `m_pacedFrom` of this clock.
    QElapsedTimer m_realTime;
    double m_pacedFrom = 0;
    AnimationDriver m_animations{*this};
};

} // namespace Helvard::Testing
