#pragma once

#include <QString>

#include <vector>

namespace Helvard::Device {

/// The calls that led to a point of the program. Taking one is cheap; the names are looked up on demand.
class StackTrace {
public:
    /// The stack of the caller.
    static StackTrace Capture();

    /// One line a call, innermost first.
    QString ToString() const;

private:
    std::vector<void*> m_addresses;
};

} // namespace Helvard::Device
