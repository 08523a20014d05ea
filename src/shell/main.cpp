#include "platform/ui/GuiApplication.h"
#include "shell/Application.h"

#include <cstdio>

using namespace Helvard;

namespace {

int Run(char* programName, const Shell::LaunchOptions& options, const Clock& clock)
{
    if (!UI::GuiApplication::HasDisplay())
        throw Failure(u"There is no display to open a window on"_s);

    // The options are ours: Qt sees none of them.
    int argumentCount = 1;
    const UI::GuiApplication gui(argumentCount, &programName);
    const Shell::Application application(options, clock);
    Log::EchoToConsole(options.setup != Setup::Release);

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
    if (options.answer.isEmpty())
        return Run(argv[0], options, clock);
    std::puts(qUtf8Printable(options.answer));
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "helvard: %s\n", error.what());
    return 1;
}
