#pragma once

#include "content/startup/LoaderSettings.h"
#include "platform/core/Routine.h"

#include <QObject>

namespace Helvard::Content {

/// Whether the back end is worth asking: it has to have answered, and the process's budget of waiting time, which is
/// never refilled, must not be spent.
class BackendStatus final : public QObject {
    Q_OBJECT

public:
    explicit BackendStatus(const LoaderSettings& settings);

    bool IsReachable() const { return m_backendReachable && !m_callsDisabled; }
    /// `IsReachable` as it would be if back-end calls were not disabled.
    bool Answers() const { return m_backendReachable; }
    bool CallsDisabled() const { return m_callsDisabled; }
    /// Takes the outcome of a request. Success holds until the next step is counted, even over the budget.
    void SetReachable(bool reachable) { m_backendReachable = reachable; }

    /// Counts the time since `timeAtRequestStart`, a `FrameLoop::RealTime`, against the budget.
    void UpdateBackendReachability(double timeAtRequestStart);
    /// In seconds.
    double TotalTimePassedInNetworkRequests() const { return m_totalTimePassed; }

    Routine TestConnection();
    /// Stores the newest version of the app.
    Routine LoadVersionUpdate();

    /// Has the network-error toast shown on the next screen where the user can read it.
    static void ScheduleErrorToast(const QString& reason);

signals:
    /// For the development error screen.
    void ConnectionFailed(const QString& message);

private:
    double m_budget;
    bool m_callsDisabled;
    double m_totalTimePassed = 0;
    bool m_backendReachable = false;
};

} // namespace Helvard::Content
