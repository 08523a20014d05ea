#pragma once

#include "platform/core/Routine.h"

#include <QObject>

#include <functional>

namespace Helvard::Content {

/// How long one start or reload waits for answers that a saved copy could stand in for: all such waits together
/// last at most `PatienceSeconds` on the frame loop's clock. A wait for what has no saved copy is not bounded here,
/// but once it has lasted `SlowSeconds` the connection counts as slow.
class StandIn final : public QObject {
    Q_OBJECT

public:
    static constexpr double PatienceSeconds = 3;
    static constexpr double SlowSeconds = 5;

    /// Await this: it ends when `done` holds or, when `saved` tells that a saved copy is on the device, once the
    /// patience is spent. What `done` refers to must outlive the wait, and so must the stand-in.
    Until Wait(std::function<bool()> done, bool saved);

    /// In seconds.
    double PatienceLeft() const { return m_patienceLeft; }
    bool IsPatienceSpent() const { return m_patienceLeft <= 0; }

signals:
    /// Once, when a wait for what has no saved copy has lasted `SlowSeconds`.
    void ConnectionSlow();

private:
    double m_patienceLeft = PatienceSeconds;
    bool m_toldSlow = false;
};

} // namespace Helvard::Content
