#pragma once

#include "server/Exchange.h"

#include <chrono>
#include <functional>

namespace Helvard::Server {

/// Something that goes wrong with an answer, for tests.
struct Fault {
    /// The answer comes late, or when the faults are cleared.
    static Fault Delay(std::chrono::milliseconds duration);
    /// An error page with that status.
    static Fault Fail(int status);
    /// The connection breaks in the middle of the body: a network error.
    static Fault CutShort();
    /// The body has its right length and one wrong byte.
    static Fault Corrupt();
    /// Status 200 with another body, such as a captive portal's page.
    static Fault Replace(const QByteArray& body);
    /// The body followed by blanks up to `size` bytes: a JSON document stays one, and only its size gives it away. An
    /// answer without a body is left as it is.
    static Fault Oversize(qint64 size);
    /// The status and headers come at once, and the body a byte a second, until the faults are cleared.
    static Fault Trickle();

    std::chrono::milliseconds delay{0};
    std::function<void(Answer&)> spoil = [](Answer&) {};
};

} // namespace Helvard::Server
