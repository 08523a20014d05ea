#pragma once

#include "platform/core/Text.h"
#include "platform/device/StackTrace.h"

#include <memory>
#include <stdexcept>

namespace Helvard {

/// What the app's own code throws. It remembers where it was thrown, for the log.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message);

    QString Message() const { return QString::fromUtf8(what()); }
    const Device::StackTrace& Trace() const { return m_trace; }

private:
    Device::StackTrace m_trace;
};

/// What a pointer or an optional holds; throws `Failure`, "Missing <what>", when it is empty.
template <typename Holder>
auto& Require(Holder&& holder, const char* what)
{
    if (!holder)
        throw Failure(u"Missing "_s + QString::fromUtf8(what));
    return *holder;
}

} // namespace Helvard
