#pragma once

#include "platform/core/SoleInstance.h"
#include "platform/ui/Input.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace Helvard::UI {

/// The app's one window, with the QML engine that fills it.
class Window final : public QQuickWindow, public SoleInstance<Window> {
    Q_OBJECT

public:
    static constexpr QSize PhoneSize{390, 844};
    static constexpr QSize TabletSize{820, 1180};

    /// Needs the `FrameLoop`. It is not shown yet.
    explicit Window(QSize size = PhoneSize);
    ~Window() override;

    QQmlEngine& Engine() { return m_engine; }

    /// Has the QML engine keep what it compiles in `cacheFolder` rather than in the user's cache. Call it early, before
    /// the threads of the app start: it sets the environment, which the engine reads when it first compiles a file.
    static void KeepCompiledQmlIn(const QString& cacheFolder);

    /// The template in a QML file of one of the app's modules, such as ("Helvard.Screens", "HomeView").
    /// The engine owns it. Throws `Failure` when there is no such file or it does not compile.
    QQmlComponent* LoadTemplate(const QString& module, const QString& name);

    /// Ends the app: it lives as long as its window is open.
    void Quit() { close(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QQmlEngine m_engine;
    Input m_input{*this};
};

} // namespace Helvard::UI
