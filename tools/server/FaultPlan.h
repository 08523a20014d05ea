#pragma once

#include "server/Fault.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace Helvard::Server {

/// Which answers go wrong. Any thread may use it.
class FaultPlan {
public:
    static constexpr int Always = -1;

    /// Spoils the next `times` answers to requests whose path and query contain `targetPart`.
    void Inject(const QString& targetPart, Fault fault, int times = Always);
    /// Also lets the delayed answers go.
    void Clear();

    /// Applies the first fault that matches; blocks for its delay.
    void Apply(const Request& request, Answer& answer);

    /// How often the faults have been cleared so far.
    int Clearings();
    /// Blocks for `duration`, or less when the faults are cleared meanwhile. False once they have been cleared more
    /// often than `clearings`.
    bool Pause(int clearings, std::chrono::milliseconds duration);

private:
    struct Entry {
        QString targetPart;
        Fault fault;
        int timesLeft;
    };

    std::mutex m_mutex;
    std::condition_variable m_cleared;
    std::vector<Entry> m_entries;
    int m_timesCleared = 0;
};

} // namespace Helvard::Server
