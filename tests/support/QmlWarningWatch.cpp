/*
 * Turns log warnings into GoogleTest failures when their text names a .qml file or contains "QML
 * ".
 */
#include "support/QmlWarningWatch.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace Helvard::Testing {

QmlWarningWatch::QmlWarningWatch()
{
    connect(&Log::Instance(), &Log::MessageLogged, this, [](const QString& message, const QString&, LogLevel level) {
        // The failure is recorded without ending the test, so later warnings are reported too.
        if (level == LogLevel::Warning && (message.contains(u".qml:") || message.contains(u"QML ")))
            ADD_FAILURE() << message.toStdString();
    });
}

} // namespace Helvard::Testing
