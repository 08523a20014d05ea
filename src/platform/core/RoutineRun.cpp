/*
 * Drives one chain of awaiting coroutines. Resume executes the innermost one until a wait begins
 * or the run stops, and Poll asks that wait later whether to go on.
 */
#include "platform/core/RoutineRun.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"

namespace Helvard {

RoutineRun::RoutineRun(const QObject* owner, Routine routine)
    : m_owner(owner), m_ownerWatch(QObject::connect(owner, &QObject::destroyed, [this] { Stop(); })),
      m_outermost(std::move(routine)), m_innermost(m_outermost->m_coroutine)
{
    m_innermost.promise().run = this;
}

RoutineRun::~RoutineRun()
{
    Stop();
}

void RoutineRun::Resume()
{
    m_wait = nullptr;
    m_executing = true;
    while (!m_stopped && !m_wait) {
        if (m_innermost.done())
            ReturnToCaller();
        else
            m_innermost.resume();
    }
    m_executing = false;
    if (m_stopped)
        Stop();
}

void RoutineRun::Poll(bool endOfFrame)
{
    // The wait is set here, provided that Resume has run once: it returns only with a wait or
    // stopped.
    if (m_stopped || m_executing || m_wait->EndsWithFrame() != endOfFrame)
        return;
    // A wait begun in frame 10 is first asked in frame 11.
    if (!endOfFrame && m_waitFrame == FrameLoop::Instance().FrameCount())
        return;

    // The condition lives in the coroutine and may stop it.
    bool over = false;
    m_executing = true;
    const bool answered = Guard([&] { over = m_wait->IsOver(); });
    m_executing = false;
    if (!answered || m_stopped)
        Stop();
    else if (over)
        Resume();
}

void RoutineRun::Stop()
{
    m_stopped = true;
    QObject::disconnect(m_ownerWatch);
    // Destroying a coroutine that is executing is undefined, so Resume or Poll finishes the stop
    // afterwards.
    if (m_executing)
        return;
    // Counts as executing, because the destructors of the routine's locals may stop it once more.
    m_executing = true;
    // Awaited routines live in their callers' frames and are destroyed with the outermost.
    m_outermost.reset();
    m_executing = false;
}

void RoutineRun::BeginWait(const Wait& wait)
{
    m_wait = &wait;
    m_waitFrame = FrameLoop::Instance().FrameCount();
}

void RoutineRun::ReturnToCaller()
{
    const Routine::promise_type& finished = m_innermost.promise();
    if (finished.caller) {
        m_innermost = finished.caller;
        return;
    }
    // No caller is left to rethrow the failure, so it is logged before Resume destroys the
    // promise.
    m_stopped = true;
    if (finished.failure)
        Log::Exception(finished.failure);
}

} // namespace Helvard
