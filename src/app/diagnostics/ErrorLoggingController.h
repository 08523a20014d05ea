#pragma once

#include "platform/core/ControllerBehaviour.h"

#include <QFile>
#include <QSet>

#include <vector>

class QDir;

namespace Helvard::Controllers {

/// From the first frame on, writes every message of the log to a file of this run. Outside development setups it also
/// sends the kinds that the section "errorReports" of the settings chooses to the back end.
class ErrorLoggingController final : public ControllerBehaviour<ErrorLoggingController> {
    Q_OBJECT

public:
    static constexpr std::size_t MaximumReportsUnderWay = 3;

    ErrorLoggingController();

    /// Empty before the first frame.
    QString CurrentLogPath() const { return m_logWriter.fileName(); }
    /// Closes the file. What is logged until `ContinueLogging` is not written.
    void HaltLogging() { m_logWriter.close(); }
    /// Appends to the file again.
    void ContinueLogging() { Open(QIODevice::Append); }

    /// Reports a message of a chosen kind, at once and only once. Nothing is sent from a development setup or the
    /// development host, whoever asks. While `MaximumReportsUnderWay` reports wait for their answers, further ones are
    /// dropped with a warning in the log.
    void SendLoggingMessage(const QString& condition, const QString& stackTrace, LogLevel type);

    /// For developers.
    static void ThrowTestError();
    [[noreturn]] static void ThrowTestException();

protected:
    void Start() override;

private:
    static constexpr int MaximumStartsInASecond = 100;

    /// Takes the first of "<startTime>.log", "<startTime> (2).log" ... that does not exist yet.
    void OpenNewFile(const QDir& folder, const QString& startTime);
    void Open(QIODevice::OpenMode mode);
    void WriteRecord(const QString& message, const QString& stackTrace, LogLevel level);
    Routine Report(QString condition, QString stackTrace, LogLevel type);

    QSet<LogLevel> m_reportedKinds;
    std::vector<RoutineHandle> m_reports;
    QFile m_logWriter;
    /// Set while the reporter logs its own doings, which must not be reported in turn.
    bool m_reporting = false;
};

} // namespace Helvard::Controllers
