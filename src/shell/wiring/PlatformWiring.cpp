/*
 * Adds the services nearest to the device: settings, folders, storage, frame loop, network,
 * camera, graphics and window. The order matters, since the folders supply paths to the services
 * after them.
 */
#include "shell/wiring/Wiring.h"

#include "platform/core/Settings.h"
#include "platform/device/camera/DeviceCamera.h"
#include "platform/graphics/Stage.h"
#include "platform/io/AppFolders.h"
#include "platform/io/HttpClient.h"
#include "platform/io/Preferences.h"
#include "platform/packages/ContentStore.h"
#include "platform/ui/Window.h"

namespace Helvard::Shell {

void WirePlatform(Services& services, const LaunchOptions& options, const Clock& clock)
{
    services.Add<Settings>(options.settings);
    const auto& folders = services.Add<AppFolders>(options.dataFolder);
    // Set before WireUi loads the first template, so compiled QML goes to the cache folder from
    // then on.
    UI::Window::KeepCompiledQmlIn(folders.Cache());
    services.Add<Preferences>(folders.Data());
    services.Add<FrameLoop>(clock);
    services.Add<HttpClient>();
    services.Add<Packages::ContentStore>(folders.Cache() + u"/Packages"_s, AppFolders::Packaged() + u"/Content"_s);
    services.Add<Device::DeviceCamera>(options.cameraFile);
    services.Add<Graphics::Stage>();
    services.Add<UI::Window>(options.windowSize);
}

} // namespace Helvard::Shell
