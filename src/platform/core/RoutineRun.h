#pragma once

#include "platform/core/Routine.h"

#include <QObject>

#include <cstdint>
#include <optional>

namespace Helvard {

/// One started routine with the routines that it is awaiting. The frame loop owns it.
class RoutineRun {
public:
    RoutineRun(const QObject* owner, Routine routine);
    ~RoutineRun();
    Q_DISABLE_COPY_MOVE(RoutineRun)

    const QObject* Owner() const { return m_owner; }
    bool IsRunning() const { return !m_stopped; }

    /// Executes up to the next wait.
    void Resume();
    /// Resumes when the wait is of this stage of the frame and is over.
    void Poll(bool endOfFrame);
    void Stop();

    /// Makes `callee` the coroutine that executes, until it returns.
    void Call(Routine::Coroutine callee) { m_innermost = callee; }
    void BeginWait(const Wait& wait);

private:
    void ReturnToCaller();

    const QObject* m_owner;
    QMetaObject::Connection m_ownerWatch;
    std::optional<Routine> m_outermost;
    Routine::Coroutine m_innermost;
    const Wait* m_wait = nullptr;
    std::uint64_t m_waitFrame = 0;
    bool m_executing = false;
    bool m_stopped = false;
};

} // namespace Helvard
