#pragma once

#include <QObject>
#include <QQmlEngine>

namespace Helvard::Utilities {

/// What the developer panel offers for trying out the toasts, the development log and the error reports.
class DiagnosticsTester : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// Each press shows another toast that is not on screen, so that the presses go through all of them in turn.
    Q_INVOKABLE void ShowNextToast() const;
    /// Logs an error, which a release setup reports to the back end.
    Q_INVOKABLE void LogTestError() const;
    /// Throws, for the guard to log the exception with its stack trace.
    Q_INVOKABLE void ThrowTestException() const;
};

} // namespace Helvard::Utilities
