/*
 * Wires the services layer by layer, from the platform to the UI, and only then starts the views
 * and the two state machines. If a step throws, `m_services` destroys what was already made, last
 * first.
 */
#include "shell/Application.h"

#include "app/views/ViewController.h"
#include "scene/xr/XRController.h"
#include "shell/states/StateTree.h"
#include "shell/wiring/Wiring.h"

namespace Helvard::Shell {

Application::Application(const LaunchOptions& options, const Clock& clock)
{
    WirePlatform(m_services, options, clock);
    WireApp(m_services, options);
    WireScene(m_services);
    WireContent(m_services, options);
    WireUi(m_services);

    UI::ViewController::Instance().Initialize();
    AppController::Instance().CreateStateManager(States::MakeApplicationTree(), StateType::Splash);
    Controllers::XRController::Instance().Initialize();
}

} // namespace Helvard::Shell
