/*
 * Sends messages of the app, and of Qt once its handler is installed, out through one signal. The
 * level functions add a stack trace for errors and exceptions and hand over to Write, which emits.
 * Nothing is stored, so a listener hears only what is logged after it connects; the console echo
 * is itself such a listener.
 */
#include "platform/core/Log.h"

#include "platform/core/Failure.h"

#include <QScopedValueRollback>

#include <cstdio>

namespace Helvard {
namespace {

/// A listener may log in turn, but one that fails on every message must not recurse for ever.
constexpr int MaximumNesting = 4;

void Print(LogLevel level, const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(ToString(level)), qUtf8Printable(message));
}

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg: return Log::Info(message);
    case QtWarningMsg: return Log::Warning(message);
    case QtCriticalMsg: return Log::Error(message);
    // Qt ends the process once the handler returns from a fatal message, so the text is printed
    // first, whether or not an echo is connected.
    case QtFatalMsg: Print(LogLevel::Assert, message); return Log::Write(LogLevel::Assert, message);
    }
}

} // namespace

QString ToString(LogLevel level)
{
    switch (level) {
    case LogLevel::Error: return u"Error"_s;
    case LogLevel::Assert: return u"Assert"_s;
    case LogLevel::Warning: return u"Warning"_s;
    case LogLevel::Log: return u"Log"_s;
    case LogLevel::Exception: return u"Exception"_s;
    }
    return QString::number(static_cast<int>(level));
}

Log& Log::Instance()
{
    // Never destroyed: threads and static destructors may log while the process ends.
    static Log& log = *new Log;
    return log;
}

void Log::Info(const QString& message)
{
    Write(LogLevel::Log, message);
}

void Log::Warning(const QString& message)
{
    Write(LogLevel::Warning, message);
}

void Log::Error(const QString& message)
{
    Write(LogLevel::Error, message, Device::StackTrace::Capture().ToString());
}

void Log::Exception(const std::exception_ptr& exception)
{
    // The pointer must not be null, as its type can only be found by throwing it again. A Failure
    // brings its own trace; for the others, the trace captured here shows where the exception was
    // logged.
    try {
        std::rethrow_exception(exception);
    } catch (const Failure& failure) {
        Write(LogLevel::Exception, failure.Message(), failure.Trace().ToString());
    } catch (const std::exception& error) {
        Write(LogLevel::Exception, QString::fromUtf8(error.what()), Device::StackTrace::Capture().ToString());
    } catch (...) {
        Write(LogLevel::Exception, u"Unknown exception"_s, Device::StackTrace::Capture().ToString());
    }
}

void Log::Write(LogLevel level, const QString& message, const QString& stackTrace)
{
    // Counted per thread, because a directly connected listener runs inside the emit below. Four
    // nested messages go out on a thread; a fifth level is dropped silently.
    thread_local int nesting = 0;
    if (nesting >= MaximumNesting)
        return;
    const QScopedValueRollback nested(nesting, nesting + 1);
    emit Instance().MessageLogged(message, stackTrace, level);
}

void Log::EchoToConsole(bool verbose)
{
    // With no receiver object, the lambda runs on the thread that logs. Each call adds a further
    // listener.
    connect(&Instance(), &Log::MessageLogged, [verbose](const QString& message, const QString&, LogLevel level) {
        if (verbose || (level != LogLevel::Log && level != LogLevel::Assert))
            Print(level, message);
    });
}

void Log::AdoptQtMessages()
{
    qInstallMessageHandler(LogQtMessage);
}

} // namespace Helvard
