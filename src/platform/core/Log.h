#pragma once

#include "platform/core/Text.h"

#include <QObject>

#include <exception>

namespace Helvard {

enum class LogLevel { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The level's name, as it stands in log files and error reports.
QString ToString(LogLevel level);

/// The process-wide log. Any thread may write to it.
class Log final : public QObject {
    Q_OBJECT

public:
    static Log& Instance();

    /// Writes at the level `LogLevel::Log`.
    static void Info(const QString& message);
    static void Warning(const QString& message);
    static void Error(const QString& message);
    /// Writes at the level `LogLevel::Exception`, with the place of the throw where it is known.
    static void Exception(const std::exception_ptr& exception);
    static void Write(LogLevel level, const QString& message, const QString& stackTrace = {});

    /// Copies messages to standard error from now on: problems only, or all of them.
    static void EchoToConsole(bool verbose);
    /// Sends what Qt and QML report through this log from now on.
    static void AdoptQtMessages();

signals:
    /// Errors and exceptions carry a stack trace. A listener hears it on its own thread.
    void MessageLogged(const QString& message, const QString& stackTrace, Helvard::LogLevel level);

private:
    Log() = default;
};

} // namespace Helvard
