#include "platform/ui/GuiApplication.h"

#include "platform/core/BuildInfo.h"
#include "platform/core/Guard.h"
#include "platform/device/Memory.h"

namespace Helvard::UI {
namespace {

/// Sets what Qt reads while its application object is being made.
int& Prepared(int& argc)
{
    Device::LimitHeapArenas();
    Log::AdoptQtMessages();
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
    bool handled = true;
    Guard([&] { handled = QGuiApplication::notify(receiver, event); });
    return handled;
}

} // namespace Helvard::UI
