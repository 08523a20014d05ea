/*
 * Ties coroutines to the frame loop. The await hooks only note in the RoutineRun what comes next,
 * a callee or a wait, and the loop in RoutineRun::Resume acts on it.
 */
#include "platform/core/Routine.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/RoutineRun.h"

namespace Helvard {

Routine::~Routine()
{
    if (m_coroutine)
        m_coroutine.destroy();
}

void Routine::await_suspend(Coroutine caller)
{
    // The callee inherits the run, so a wait at any depth reaches the same RoutineRun.
    promise_type& promise = m_coroutine.promise();
    promise.caller = caller;
    promise.run = caller.promise().run;
    promise.run->Call(m_coroutine);
}

void Routine::await_resume() const
{
    // Executes in the caller once the callee is done, so the exception surfaces at the co_await.
    if (const std::exception_ptr failure = m_coroutine.promise().failure)
        std::rethrow_exception(failure);
}

bool RoutineHandle::IsRunning() const
{
    const auto run = m_run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop()
{
    if (const auto run = m_run.lock())
        run->Stop();
}

RoutineHandle StartRoutine(const QObject* owner, Routine routine)
{
    const auto run = std::make_shared<RoutineRun>(owner, std::move(routine));
    FrameLoop::Instance().Schedule(run);
    run->Resume();
    return RoutineHandle(run);
}

void StopRoutines(const QObject* owner)
{
    FrameLoop::Instance().StopRoutinesOf(owner);
}

void Wait::await_suspend(Routine::Coroutine routine) const
{
    routine.promise().run->BeginWait(*this);
}

// The deadline counts from construction, not from the co_await.
Seconds::Seconds(double seconds) : m_end(FrameLoop::Instance().RealTime() + seconds) {}

bool Seconds::IsOver() const
{
    return FrameLoop::Instance().RealTime() >= m_end;
}

} // namespace Helvard
