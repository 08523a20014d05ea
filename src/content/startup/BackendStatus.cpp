/*
 * Tracks whether the back end answers and how much waiting time requests have used up.
 * `TestConnection` and `LoadVersionUpdate` work alike: they note the start time, await the
 * request, count the time, and only then store the outcome. That order lets a fresh answer
 * override a spent budget. Failures are scheduled as toasts, and a usable version is stored and
 * saved.
 */
#include "content/startup/BackendStatus.h"

#include "app/persistence/SaveController.h"
#include "app/services/NetworkUiMessageController.h"
#include "data/store/DataStore.h"
#include "network/api/StatusRequests.h"
#include "platform/core/BuildInfo.h"

#include <QVersionNumber>

namespace Helvard::Content {
namespace {

QString WithoutQuotes(QString text)
{
    // Loops, so repeated quotes go too: `""1.2.0""` becomes `1.2.0`. Text made only of quotes ends
    // up empty.
    while (text.startsWith(u'"'))
        text.remove(0, 1);
    while (text.endsWith(u'"'))
        text.chop(1);
    return text;
}

void StoreLatestVersion(const QString& latest)
{
    // Null when the text does not start with a number, which covers an empty answer as well.
    const QVersionNumber number = QVersionNumber::fromString(latest);
    if (number.isNull()) {
        Log::Error(latest.isEmpty() ? u"API returned empty version"_s
                                    : u"API returned something else than a version"_s);
        return;
    }

    const QString current = BuildInfo::Version();
    // Normalizing drops trailing zeros, so 1.2 and 1.2.0 count as equal. The comparison decides
    // only the log line; the version is stored either way.
    if (QVersionNumber::fromString(current).normalized() < number.normalized())
        Log::Info(
            u"UPDATE! There is new version of Helvard available (%1). Current version: %2"_s.arg(latest, current));
    Data::DataStore::Instance().SetLatestVersion(latest);
    Controllers::SaveController::SaveLatestVersionInfo();
}

} // namespace

BackendStatus::BackendStatus(const LoaderSettings& settings)
    : m_budget(settings.maxTimeForNetworkRequests), m_callsDisabled(settings.disableBackendCalls)
{
}

void BackendStatus::UpdateBackendReachability(double timeAtRequestStart)
{
    // The sum runs over all counted requests: with a budget of 10 seconds, waits of 6 and 5 make
    // 11 and mark the back end unreachable.
    m_totalTimePassed += FrameLoop::Instance().RealTime() - timeAtRequestStart;
    if (m_totalTimePassed > m_budget)
        m_backendReachable = false;
}

Routine BackendStatus::TestConnection()
{
    const double startedAt = FrameLoop::Instance().RealTime();
    Log::Info(u"Sending connection request"_s);
    Networking::ConnectionApiRequest request;
    co_await request.SendApiRequest();

    UpdateBackendReachability(startedAt);
    Log::Info(
        u"Backend availability response in %1 ms"_s.arg(qRound((FrameLoop::Instance().RealTime() - startedAt) * 1000)));
    m_backendReachable = request.Success();
    if (IsReachable()) {
        Log::Info(u"Connection available to backend"_s);
        co_return;
    }

    const QString& error = request.Response().error;
    ScheduleErrorToast(u"Backend not responding"_s);
    emit ConnectionFailed(u"Connection not available to ZELVOR backend with error: "_s + error);
    Log::Error(u"Failed to connect to backend %1 with error code %2"_s.arg(request.Uri(), error));
}

Routine BackendStatus::LoadVersionUpdate()
{
    const double startedAt = FrameLoop::Instance().RealTime();
    Networking::VersionApiRequest request;
    co_await request.SendApiRequest();

    Log::Info(u"Version info done"_s);
    UpdateBackendReachability(startedAt);
    // Has to follow the count above, which may have just set the flag to false.
    m_backendReachable = request.Success();
    if (IsReachable()) {
        StoreLatestVersion(WithoutQuotes(QString::fromUtf8(request.Response().body).trimmed()));
    } else {
        Log::Warning(u"Network error with version check"_s);
        ScheduleErrorToast(u"Version update information not available"_s);
    }
}

void BackendStatus::ScheduleErrorToast(const QString& reason)
{
    Controllers::NetworkUiMessageController::Instance().SchedulePrompt(reason);
}

} // namespace Helvard::Content
