/*
 * Prepares the environment and then creates the application, in that order, because Qt picks its
 * platform plugin while the application object is constructed.
 */
#include "support/TestApplication.h"

#include "platform/core/Log.h"

namespace Helvard::Testing {

std::unique_ptr<UI::GuiApplication> MakeTestApplication(int& argc, char** argv)
{
    if (!UI::GuiApplication::HasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANGUAGE", "en_GB");
    if (qEnvironmentVariableIsSet("HELVARD_TEST_LOG"))
        Log::EchoToConsole(true);
    return std::make_unique<UI::GuiApplication>(argc, argv);
}

} // namespace Helvard::Testing
