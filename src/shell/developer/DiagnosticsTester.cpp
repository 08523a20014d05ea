/*
 * Runs each action of the developer panel inside `Guard`, so that an exception from the toast or
 * error controller, thrown on purpose or not, ends there and does not reach the QML caller.
 */
#include "shell/developer/DiagnosticsTester.h"

#include "app/diagnostics/ErrorLoggingController.h"
#include "app/services/ToastController.h"
#include "platform/core/Guard.h"

namespace Helvard::Utilities {

using Controllers::ErrorLoggingController;

void DiagnosticsTester::ShowNextToast() const
{
    Guard([] { Controllers::ToastController::Instance().ShowDebugToast(); });
}

void DiagnosticsTester::LogTestError() const
{
    Guard(&ErrorLoggingController::ThrowTestError);
}

void DiagnosticsTester::ThrowTestException() const
{
    Guard(&ErrorLoggingController::ThrowTestException);
}

} // namespace Helvard::Utilities
