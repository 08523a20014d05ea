/*
 * Writes the log's messages to a file and sends chosen kinds of them to the back end. `Start`
 * connects both paths to the log and opens the file; halting closes it, and continuing reopens it
 * under the same name. Each report runs as a routine of its own, whose handle is kept to limit how
 * many are under way. The two paths are independent: a closed file holds back no report, and a
 * dropped report does not keep its message out of the file.
 */
#include "app/diagnostics/ErrorLoggingController.h"

#include "app/AppController.h"
#include "app/persistence/DataPaths.h"
#include "network/api/ReportRequests.h"
#include "platform/core/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QScopedValueRollback>

namespace Helvard::Controllers {
namespace {

/// A kind is reported when both of its switches are on.
struct ReportSettings {
    bool exception = false;
    bool error = false;
    bool warning = false;
    bool log = false;
    bool assert = false;
    bool webexception = false;
    bool weberror = false;
    bool webwarning = false;
    bool weblog = false;
    bool webassert = false;

    HELVARD_JSON_RECORD(ReportSettings, exception, error, warning, log, assert, webexception, weberror, webwarning,
                        weblog, webassert)
};

// With "error" on and "weberror" off, for example, errors are left out of the set.
QSet<LogLevel> ReportedKinds()
{
    const auto on = Settings::Instance().Section<ReportSettings>("errorReports");
    QSet<LogLevel> kinds;
    for (const auto& [kind, reported] : {std::pair{LogLevel::Exception, on.exception && on.webexception},
                                         {LogLevel::Error, on.error && on.weberror},
                                         {LogLevel::Warning, on.warning && on.webwarning},
                                         {LogLevel::Log, on.log && on.weblog},
                                         {LogLevel::Assert, on.assert&& on.webassert}}) {
        if (reported)
            kinds.insert(kind);
    }
    return kinds;
}

} // namespace

// The kinds are read once, so a later change of the settings has no effect on this instance.
ErrorLoggingController::ErrorLoggingController() : m_reportedKinds(ReportedKinds()) {}

void ErrorLoggingController::Start()
{
    if (!AppController::Instance().DevelopmentSetup())
        Connect(&Log::Instance(), &Log::MessageLogged, this, &ErrorLoggingController::SendLoggingMessage);

    const QDir folder(DataPaths::LogFilesFolder());
    if (!folder.exists() && folder.mkpath(u"."_s))
        Log::Warning(u"Created log files folder "_s + folder.path());

    OpenNewFile(folder, QDateTime::currentDateTime().toString(u"yyyy-M-d-H-m-s"));
    // Connected once the file is open, so that the message below can be its first record.
    Connect(&Log::Instance(), &Log::MessageLogged, this, &ErrorLoggingController::WriteRecord);
    Log::Info(u"Started writing to "_s + CurrentLogPath());
}

void ErrorLoggingController::OpenNewFile(const QDir& folder, const QString& startTime)
{
    // Another start in the same second has the plain name already, and may be running still.
    for (int start = 1; start <= MaximumStartsInASecond; ++start) {
        const QString suffix = start == 1 ? QString() : u" (%1)"_s.arg(start);
        m_logWriter.setFileName(folder.filePath(startTime + suffix + u".log"_s));
        // `NewOnly` makes opening fail when the file exists, so checking and creating are one step
        // and two starts cannot take the same name.
        if (m_logWriter.open(QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::NewOnly))
            return;
        // Opening failed although no file has this name, so the cause is something else, such as a
        // folder that cannot be written to, and further names would not help.
        if (!m_logWriter.exists())
            break;
    }
    Log::Error(u"Could not open the log file %1: %2"_s.arg(CurrentLogPath(), m_logWriter.errorString()));
}

void ErrorLoggingController::Open(QIODevice::OpenMode mode)
{
    // The name is empty until `Start` has chosen one, so there is nothing to reopen before that.
    if (m_logWriter.isOpen() || CurrentLogPath().isEmpty())
        return;
    // A reset of the user's data takes the folder with it.
    QFileInfo(m_logWriter).dir().mkpath(u"."_s);
    // The error logged on failure comes back to `WriteRecord`, which ignores it as the file is
    // still closed.
    if (!m_logWriter.open(QIODevice::WriteOnly | QIODevice::Unbuffered | mode))
        Log::Error(u"Could not open the log file %1: %2"_s.arg(CurrentLogPath(), m_logWriter.errorString()));
}

void ErrorLoggingController::WriteRecord(const QString& message, const QString& stackTrace, LogLevel level)
{
    if (!m_logWriter.isOpen())
        return;
    // Seven significant digits: 1234.5678 seconds are written as 1234.568.
    const QString seconds = QString::number(FrameLoop::Instance().RealTime(), 'g', 7);
    QString record = u"%1: %2: %3\n"_s.arg(seconds, ToString(level), message);
    if (level == LogLevel::Error || level == LogLevel::Exception)
        record += stackTrace + u'\n';
    // The file is unbuffered, so a record does not wait in the program's memory, where a crash
    // would lose it.
    m_logWriter.write(record.toUtf8());
}

void ErrorLoggingController::SendLoggingMessage(const QString& condition, const QString& stackTrace, LogLevel type)
{
    const AppController& app = AppController::Instance();
    // The setup is checked here too, because other code calls this directly, and because `Start`
    // also connects it in a development host that does not count as a development setup.
    if (m_reporting || !m_reportedKinds.contains(type) || app.DevelopmentSetup() || app.IsDevelopmentHost())
        return;
    // Covers the warning below, which would otherwise come straight back here when warnings are a
    // reported kind.
    const QScopedValueRollback reporting(m_reporting, true);
    // Finished routines are removed before counting, so that the limit applies to running ones.
    // With three still running, the next message is dropped, not queued.
    std::erase_if(m_reports, [](const RoutineHandle& report) { return !report.IsRunning(); });
    if (m_reports.size() >= MaximumReportsUnderWay) {
        Log::Warning(u"Dropped an error report, as %1 are under way: %2"_s.arg(m_reports.size()).arg(condition));
        return;
    }
    m_reports.push_back(StartRoutine(Report(condition, stackTrace, type)));
}

// The texts are taken by value because the routine goes on after its caller has returned, when
// references could dangle.
Routine ErrorLoggingController::Report(QString condition, QString stackTrace, LogLevel type)
{
    Networking::ErrorLoggingApiRequest request(type, condition, stackTrace.split(u'\n'));
    co_await request.SendApiRequest();

    // Set only after the wait. Held during it, the flag would keep every other message from being
    // reported until the answer came.
    const QScopedValueRollback reporting(m_reporting, true);
    if (request.Success()) {
        Log::Info(u"Delivered error request to "_s + request.Uri());
    } else {
        Log::Warning(u"Error request failed: %1 (uri: %2\npayload:%3)"_s.arg(request.Response().error, request.Uri(),
                                                                             QString::fromUtf8(request.json)));
    }
}

void ErrorLoggingController::ThrowTestError()
{
    Log::Error(u"This is a test error"_s);
}

void ErrorLoggingController::ThrowTestException()
{
    throw Failure(u"This is a test exception"_s);
}

} // namespace Helvard::Controllers
