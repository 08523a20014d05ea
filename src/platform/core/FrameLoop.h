#pragma once

#include "platform/core/Clock.h"
#include "platform/core/SoleInstance.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

class QTimer;

namespace Helvard {

class RoutineRun;

/// The heartbeat of the main thread. Hook into a frame by connecting to its signals, which are listed in their order;
/// routines resume between `Update` and `LateUpdate`, and their `EndOfFrame` waits after `Render`.
class FrameLoop final : public QObject, public SoleInstance<FrameLoop> {
    Q_OBJECT

public:
    /// Seconds between two `FixedUpdate` signals.
    static constexpr float FixedDeltaTime = 0.02f;

    /// `clock` must outlive the loop.
    explicit FrameLoop(const Clock& clock);
    ~FrameLoop() override;

    /// Has Qt's event loop run the frames from now on, at the target rate.
    void Run();
    /// Runs one frame now.
    void Step();

    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);

    /// Seconds since the app started, now.
    double RealTime() const { return m_clock.Now(); }
    /// Seconds since the app started, at the beginning of this frame.
    double Time() const { return m_time; }
    /// Seconds since the frame before, but at most a third: a stall does not make animations jump.
    float DeltaTime() const;
    /// Seconds since the frame before, as they passed.
    float UnscaledDeltaTime() const { return m_deltaTime; }
    /// The number of frames begun so far.
    std::uint64_t FrameCount() const { return m_frameCount; }

    /// Use `StartRoutine` and `StopRoutines`.
    void Schedule(std::shared_ptr<RoutineRun> run);
    void StopRoutinesOf(const QObject* owner);

signals:
    /// Input is gathered and new objects get their start hooks.
    void FrameStarted();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void Render();

private:
    void RunFixedSteps();
    void ResumeRoutines(bool endOfFrame);
    void ScheduleNextFrame();

    const Clock& m_clock;
    QTimer* m_timer;
    std::vector<std::shared_ptr<RoutineRun>> m_routines;
    int m_targetFrameRate = 30;
    double m_time;
    double m_nextFrameDue = 0;
    float m_deltaTime = 0;
    float m_fixedTimeOwed = 0;
    std::uint64_t m_frameCount = 0;
    bool m_stepping = false;
};

} // namespace Helvard
