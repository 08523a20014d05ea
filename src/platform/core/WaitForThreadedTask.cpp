#include "platform/core/WaitForThreadedTask.h"

#include "platform/core/BackgroundWork.h"
#include "platform/core/Log.h"

namespace Helvard {

WaitForThreadedTask::WaitForThreadedTask(std::function<void()> task)
    : m_thread([this, task = std::move(task), work = std::make_unique<BackgroundWork>()] {
          try {
              task();
          } catch (...) {
              m_failure = std::current_exception();
          }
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
