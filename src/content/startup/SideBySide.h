#pragma once

#include "platform/core/Routine.h"

#include <QObject>

#include <algorithm>
#include <vector>

namespace Helvard::Content {

/// Routines that run beside each other and beside the one that holds them. Those still running end with it, so they
/// may refer to the locals that are declared before it. What one of them throws is logged, and ends only that one.
class SideBySide {
public:
    void Start(Routine routine) { m_routines.push_back(StartRoutine(&m_owner, std::move(routine))); }

    /// Await this.
    Until AllEnded() const
    {
        return Until([this] { return std::ranges::none_of(m_routines, &RoutineHandle::IsRunning); });
    }

private:
    QObject m_owner;
    std::vector<RoutineHandle> m_routines;
};

} // namespace Helvard::Content
