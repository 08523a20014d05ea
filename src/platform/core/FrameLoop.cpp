/*
 * Runs frames, each a fixed order of signals and routine polls. `Run` starts a single-shot timer
 * that calls `Step` and is set again only afterwards, so frames do not queue up behind a slow one;
 * `Step` can also be called directly, without `Run`. Each signal is emitted behind `Guard`, so an
 * exception from one does not cost the frame its later phases.
 */
#include "platform/core/FrameLoop.h"

#include "platform/core/Guard.h"
#include "platform/core/RoutineRun.h"

#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace Helvard {
namespace {

constexpr float LongestDeltaTime = 1.0f / 3;

} // namespace

FrameLoop::FrameLoop(const Clock& clock) : m_clock(clock), m_timer(new QTimer(this)), m_time(clock.Now())
{
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] {
        Step();
        ScheduleNextFrame();
    });
}

FrameLoop::~FrameLoop()
{
    for (const auto& run : std::vector(m_routines))
        run->Stop();
}

void FrameLoop::Run()
{
    m_nextFrameDue = RealTime();
    m_timer->start(0);
}

void FrameLoop::Step()
{
    // A slot or routine that calls `Step` gets no frame within the frame.
    if (m_stepping)
        return;
    const QScopedValueRollback stepping(m_stepping, true);

    const double now = RealTime();
    m_deltaTime = static_cast<float>(now - m_time);
    m_time = now;
    ++m_frameCount;

    Guard([this] { emit FrameStarted(); });
    RunFixedSteps();
    Guard([this] { emit Update(); });
    ResumeRoutines(false);
    Guard([this] { emit LateUpdate(); });
    Guard([this] { emit Render(); });
    ResumeRoutines(true);
    // Stopped and finished runs leave the list only here.
    std::erase_if(m_routines, [](const auto& run) { return !run->IsRunning(); });
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond)
{
    m_targetFrameRate = std::max(framesPerSecond, 1);
}

float FrameLoop::DeltaTime() const
{
    return std::min(m_deltaTime, LongestDeltaTime);
}

void FrameLoop::Schedule(std::shared_ptr<RoutineRun> run)
{
    m_routines.push_back(std::move(run));
}

void FrameLoop::StopRoutinesOf(const QObject* owner)
{
    for (const auto& run : std::vector(m_routines)) {
        if (run->Owner() == owner)
            run->Stop();
    }
}

void FrameLoop::RunFixedSteps()
{
    // Time left over is carried to the next frame: 0.05 s gives two steps and leaves 0.01 s.
    // `DeltaTime` is capped, so a stall adds at most a third of a second of steps.
    m_fixedTimeOwed += DeltaTime();
    while (m_fixedTimeOwed >= FixedDeltaTime) {
        m_fixedTimeOwed -= FixedDeltaTime;
        Guard([this] { emit FixedUpdate(); });
    }
}

void FrameLoop::ResumeRoutines(bool endOfFrame)
{
    // A copy, because routines start routines.
    for (const auto& run : std::vector(m_routines))
        run->Poll(endOfFrame);
}

void FrameLoop::ScheduleNextFrame()
{
    // Frames that were missed are dropped, not caught up on.
    const double now = RealTime();
    // Counts from when this frame was due, so its own running time adds no delay: at 30 frames per
    // second, due at 10.000 s and done at 10.010 s, the next one waits 23 ms.
    m_nextFrameDue = std::max(m_nextFrameDue + 1.0 / m_targetFrameRate, now);
    m_timer->start(static_cast<int>((m_nextFrameDue - now) * 1000));
}

} // namespace Helvard
