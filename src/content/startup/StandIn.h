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

    /// Ends when `done` holds or, when `saved` tells that a saved copy is on the device, once the patience is spent.
    /// It is looked at after the frame's routines have run, so what they ended goes on within the same frame. Keep it
    /// in a named local and await that; what `done` refers to and the stand-in must outlive it.
    class Waiting final : public Wait {
    public:
        Waiting(StandIn& standIn, std::function<bool()> done, bool saved);
        Q_DISABLE_COPY_MOVE(Waiting)

        bool await_ready() const { return IsOver(); } // NOLINT(readability-identifier-naming)
        bool IsOver() const override;
        bool EndsWithFrame() const override { return true; }

    private:
        StandIn& m_standIn;
        std::function<bool()> m_done;
        bool m_saved;
        double m_startedAt;
        double m_patience;
    };

    /// In seconds.
    double PatienceLeft() const { return m_patienceLeft; }

signals:
    /// Once, when a wait for what has no saved copy has lasted `SlowSeconds`.
    void ConnectionSlow();

private:
    double m_patienceLeft = PatienceSeconds;
    bool m_toldSlow = false;
};

} // namespace Helvard::Content
