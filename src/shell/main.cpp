/*
 * Reads the command line, then either prints an answer and ends or runs the app until its event
 * loop ends. `Run` depends on its order: display, data folder, Qt, the claim on the folder, and
 * only then the application. A second start hands its link to the first copy and ends with status
 * 0. An exception becomes a line on the terminal and status 1, while a data folder that fails the
 * check also gets a window.
 */
#include "platform/device/DeepLinkReceiver.h"
#include "platform/device/ShaderCache.h"
#include "platform/device/SingleInstance.h"
#include "platform/device/Termination.h"
#include "platform/io/AppFolders.h"
#include "platform/ui/GuiApplication.h"
#include "shell/Application.h"

#include <QIcon>
#include <QQmlEngine>
#include <QQuickView>

#include <cstdio>

using namespace Helvard;

namespace {

// Runs in the first copy when the app is started again. Raising only restacks the window and
// activating asks for the focus, so both are called.
void ComeForward(const QString& link)
{
    UI::Window::Instance().raise();
    UI::Window::Instance().requestActivate();
    Device::DeepLinkReceiver::Instance().Open(link);
}

/// Says why on the terminal and in a window, which the user closes; gives the exit status.
int ShowStartProblem(const QString& message)
{
    std::fprintf(stderr, "helvard: %s\n", qUtf8Printable(message));
    QQuickView view;
    view.engine()->addImportPath(u":/qml"_s);
    // Has to come before `setSource`, which creates the root object with these properties.
    view.setInitialProperties({{u"message"_s, message}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(u"qrc:/qml/Helvard/Shell/StartProblem.qml"_s));
    view.setTitle(u"Helvard"_s);
    view.resize(UI::Window::PhoneSize.width(), UI::Window::PhoneSize.width());
    view.show();
    QGuiApplication::exec();
    return 1;
}

int Run(char* programName, const Shell::LaunchOptions& options, const Clock& clock)
{
    // Checked before `gui` is made, because Qt aborts the process when it finds no display, and
    // `main` could then report nothing.
    if (!UI::GuiApplication::HasDisplay())
        throw Failure(u"There is no display to open a window on"_s);
    // The window system starts the graphics driver, which reads where to keep its cache then. A data folder that cannot
    // be written is shown once there is a window to show it in.
    QString folderProblem;
    try {
        // Made for the default folder too, so that its failure is caught here as well. Only a
        // folder given in the options moves the shader cache.
        const AppFolders folders(options.dataFolder);
        if (!options.dataFolder.isEmpty())
            Device::KeepShaderCacheIn(folders.Cache());
    } catch (const Failure& failure) {
        folderProblem = failure.Message();
    }

    // The options are ours: Qt sees none of them.
    int argumentCount = 1;
    // Qt keeps referring to the count and the argument array, so `argumentCount` and `programName`
    // have to outlive `gui`.
    const UI::GuiApplication gui(argumentCount, &programName);
    // Without a main window, as while `ShowStartProblem` waits, there is nothing to close, so the
    // event loop is told to quit.
    const Device::Termination termination([] {
        if (UI::Window* window = UI::Window::Find())
            window->close();
        else
            QCoreApplication::quit();
    });
    if (!folderProblem.isEmpty())
        return ShowStartProblem(folderProblem);
    // Made before `application`, so that a second copy ends without building one on the same
    // folder. Locals end in reverse order, so this one also outlasts the application.
    const Device::SingleInstance instance(AppFolders(options.dataFolder).Data());
    if (!instance.IsFirst()) {
        if (!instance.HandOver(options.link))
            throw Failure(u"Another copy of the app is using the data folder and does not answer"_s);
        return 0;
    }

    const Shell::Application application(options, clock);
    Connect(&instance, &Device::SingleInstance::StartedAgain, &UI::Window::Instance(), ComeForward);
    Log::EchoToConsole(options.setup != Setup::Release);

    UI::Window::Instance().setIcon(QIcon(u":/desktop/helvard.svg"_s));
    UI::Window::Instance().show();
    FrameLoop::Instance().Run();
    return UI::GuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
try {
    const SystemClock clock;
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);

    const Shell::LaunchOptions options = Shell::ParseCommandLine(arguments);
    // An answer is printed without entering `Run`, and so needs neither a display nor a data
    // folder.
    if (options.answer.isEmpty())
        return Run(argv[0], options, clock);
    std::puts(qUtf8Printable(options.answer));
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "helvard: %s\n", error.what());
    return 1;
}
