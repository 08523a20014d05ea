/*
 * Keeps the faults under one mutex and applies the first match to an answer; waiting threads are
 * woken through `m_cleared`.
 */
#include "server/FaultPlan.h"

#include <algorithm>

namespace Helvard::Server {

void FaultPlan::Inject(const QString& targetPart, Fault fault, int times)
{
    const std::scoped_lock lock(m_mutex);
    m_entries.push_back({targetPart, std::move(fault), times});
}

void FaultPlan::Clear()
{
    const std::scoped_lock lock(m_mutex);
    m_entries.clear();
    ++m_timesCleared;
    m_cleared.notify_all();
}

void FaultPlan::Apply(const Request& request, Answer& answer)
{
    std::unique_lock lock(m_mutex);
    const auto entry = std::ranges::find_if(m_entries, [&](const Entry& candidate) {
        return candidate.timesLeft != 0 && request.target.contains(candidate.targetPart);
    });
    if (entry == m_entries.end())
        return;
    // `Always` is never counted down; an entry that reaches 0 stays listed but no longer matches.
    if (entry->timesLeft != Always)
        --entry->timesLeft;

    // A copy, because the wait releases the lock and `Clear` may then remove the entry. The fault
    // is still applied after an early wake-up.
    const Fault fault = entry->fault;
    m_cleared.wait_for(lock, fault.delay, [this, before = m_timesCleared] { return m_timesCleared != before; });
    fault.spoil(answer);
}

int FaultPlan::Clearings()
{
    const std::scoped_lock lock(m_mutex);
    return m_timesCleared;
}

bool FaultPlan::Pause(int clearings, std::chrono::milliseconds duration)
{
    std::unique_lock lock(m_mutex);
    return !m_cleared.wait_for(lock, duration, [&] { return m_timesCleared != clearings; });
}

} // namespace Helvard::Server
