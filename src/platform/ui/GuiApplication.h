#pragma once

#include <QGuiApplication>

namespace Helvard::UI {

/// Qt's application object, set up the way the app needs it: one OpenGL share group, rendering on the main thread,
/// Qt's messages in the log, and no exception escaping an event.
class GuiApplication final : public QGuiApplication {
    Q_OBJECT

public:
    GuiApplication(int& argc, char** argv);

    /// Whether a window can be opened. Without a display Qt aborts, so ask first.
    static bool HasDisplay();

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace Helvard::UI
