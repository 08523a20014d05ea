/*
 * Brings up Qt's application object and shields event delivery from exceptions. `Prepared` runs as
 * an argument of the base constructor, so its settings are in place before Qt starts. The message
 * handler that ends the process serves only during that construction; the constructor body then
 * puts the previous one back.
 */
#include "platform/ui/GuiApplication.h"

#include "platform/core/BuildInfo.h"
#include "platform/core/Guard.h"
#include "platform/device/Memory.h"

#include <cstdio>
#include <cstdlib>

namespace Helvard::UI {
namespace {

QtMessageHandler s_handlerAfterwards = nullptr;

/// Qt aborts when it cannot reach the window system; the app ends with one line instead, as on any other wrong start.
void EndWhenNoWindowCanOpen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg)
        return s_handlerAfterwards(type, context, message);
    // The first of three variables that is not empty names the display: with WAYLAND_DISPLAY unset
    // and DISPLAY at ":5", the message shows ":5".
    QByteArray display = qgetenv("WAYLAND_DISPLAY");
    for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM"}) {
        if (display.isEmpty())
            display = qgetenv(name);
    }
    std::fprintf(stderr, "helvard: The display \"%s\" cannot be opened\n", display.constData());
    // Skips destructors and exit handlers, because the application object is only half built at
    // this point.
    std::_Exit(1);
}

/// Sets what Qt reads while its application object is being made.
int& Prepared(int& argc)
{
    Device::LimitHeapArenas();
    Log::AdoptQtMessages();
    s_handlerAfterwards = qInstallMessageHandler(EndWhenNoWindowCanOpen);
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName(u"helvard"_s);
    QCoreApplication::setApplicationVersion(BuildInfo::Version());
    return argc;
}

} // namespace

GuiApplication::GuiApplication(int& argc, char** argv) : QGuiApplication(Prepared(argc), argv)
{
    qInstallMessageHandler(s_handlerAfterwards);
    setApplicationDisplayName(u"Helvard"_s);
    setDesktopFileName(u"helvard"_s);
}

bool GuiApplication::HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

bool GuiApplication::notify(QObject* receiver, QEvent* event)
{
    // Stays true when the receiver throws, so that event counts as handled.
    bool handled = true;
    Guard([&] { handled = QGuiApplication::notify(receiver, event); });
    return handled;
}

} // namespace Helvard::UI
