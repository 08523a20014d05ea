#pragma once

#include <QElapsedTimer>

namespace Helvard {

/// The source of the frame loop's time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the app started. Never goes back.
    virtual double Now() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock() { m_timer.start(); }

    double Now() const override { return static_cast<double>(m_timer.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer m_timer;
};

} // namespace Helvard
