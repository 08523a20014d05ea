/*
 * Captures the stack trace while the exception is constructed, before any unwinding.
 */
#include "platform/core/Failure.h"

namespace Helvard {

Failure::Failure(const QString& message)
    : std::runtime_error(message.toStdString()), m_trace(Device::StackTrace::Capture())
{
}

} // namespace Helvard
