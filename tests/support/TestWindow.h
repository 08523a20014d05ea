#pragma once

#include "platform/ui/Window.h"
#include "support/QmlWarningWatch.h"
#include "support/TestPlatform.h"
#include "support/UiDriver.h"

namespace Helvard::Testing {

/// The platform with a real window, for tests of widgets and single screens.
struct TestWindow : TestPlatform {
    explicit TestWindow(QSize size = UI::Window::PhoneSize, const QByteArray& settingsJson = "{}")
        : TestPlatform(settingsJson), window(size)
    {
    }

    /// A template from QML source, as if it stood in the file `name`.qml. The engine owns it.
    QQmlComponent* Compile(const QByteArray& qml, const QString& name = u"Test"_s);
    /// Opens the window, filled by the item of this QML source. Keep the result after the controllers that it uses.
    [[nodiscard]] std::unique_ptr<QQuickItem> Show(const QByteArray& qml);

    QmlWarningWatch qmlWarnings;
    UI::Window window;
    UiDriver ui{time};
};

} // namespace Helvard::Testing
