/*
 * Runs the task on its own thread and holds on to what it throws until the awaiting routine or,
 * failing that, the destructor takes it.
 */
#include "platform/core/WaitForThreadedTask.h"

#include "platform/core/Log.h"

namespace Helvard {

WaitForThreadedTask::WaitForThreadedTask(std::function<void()> task, BackgroundWork::Kind kind)
    : m_thread([this, task = std::move(task), work = std::make_unique<BackgroundWork>(kind)] {
          try {
              task();
          } catch (...) {
              m_failure = std::current_exception();
          }
          // Comes last: whoever sees it false may read `m_failure` without a lock.
          m_isRunning = false;
      })
{
}

WaitForThreadedTask::~WaitForThreadedTask()
{
    m_thread.join();
    if (m_failure)
        Log::Exception(m_failure);
}

void WaitForThreadedTask::await_resume()
{
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
}

} // namespace Helvard
