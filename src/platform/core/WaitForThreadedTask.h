#pragma once

#include "platform/core/BackgroundWork.h"
#include "platform/core/Routine.h"

#include <QtGlobal>

#include <atomic>
#include <thread>

namespace Helvard {

/// Runs a task on a thread of its own, from the moment it is made. Awaiting it resumes in the first frame after the
/// task has returned, and throws what the task threw; a failure that nobody awaited is logged. While it runs it is
/// `BackgroundWork` of the given kind.
///
/// Destroying it waits for the task, so the task may use, by reference, the locals declared before it:
///
///     WaitForThreadedTask parsing([&] { product = Parse(text); });
///     co_await parsing;
class WaitForThreadedTask final : public Wait {
public:
    explicit WaitForThreadedTask(std::function<void()> task, BackgroundWork::Kind kind = BackgroundWork::Kind::Task);
    ~WaitForThreadedTask();
    Q_DISABLE_COPY_MOVE(WaitForThreadedTask)

    bool IsRunning() const { return m_isRunning; }
    bool IsOver() const override { return !m_isRunning; }
    void await_resume(); // NOLINT(readability-identifier-naming)

private:
    std::atomic<bool> m_isRunning = true;
    std::exception_ptr m_failure;
    std::thread m_thread;
};

} // namespace Helvard
