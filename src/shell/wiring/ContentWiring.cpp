/*
 * Adds the download, start-up and link services and connects them to the scene. Work that needs
 * loaded data is not done here but hung on the loader's DataLoaded signal, which can follow once
 * SplashState has started the loader.
 */
#include "shell/wiring/Wiring.h"

#include "app/diagnostics/DevelopmentBuildErrorScreen.h"
#include "app/persistence/SaveController.h"
#include "app/views/ViewController.h"
#include "content/downloads/AssetDownloadManager.h"
#include "content/links/DeepLinkingController.h"
#include "content/startup/SplashController.h"
#include "platform/device/DeepLinkReceiver.h"
#include "scene/SceneManager.h"
#include "scene/ar/ARManager.h"
#include "scene/vr/VRManager.h"

namespace Helvard::Shell {
namespace {

using namespace Controllers;

// Must not be called directly during wiring: the ViewController it uses is added by WireUi, which
// runs after WireContent.
void InitializeWithData()
{
    VRManager::Instance().Initialize();
    ARManager::Instance().Initialize();
    UI::ViewController::Instance().InitializeViews();
    SaveController::LoadGraphicsSettings();
}

void ShowToDevelopers(const QString& error)
{
    Utilities::DevelopmentBuildErrorScreen::Instance().ShowMessage(error, LogLevel::Error);
}

} // namespace

void WireContent(Services& services, const LaunchOptions& options)
{
    services.Add<AssetDownloadManager>();

    auto& loader = services.Add<SplashController>();
    Connect(&loader, &SplashController::DataLoaded, &loader, InitializeWithData);
    Connect(&loader.Backend(), &Content::BackendStatus::ConnectionFailed, &loader, ShowToDevelopers);

    auto& receiver = services.Add<Device::DeepLinkReceiver>();
    auto& links = services.Add<DeepLinkingController>();
    // The slot belongs to the SceneManager from WireScene, so that function has to come first.
    Connect(&links, &DeepLinkingController::LeftCurrentDesign, &SceneManager::Instance(), &SceneManager::Unload3DView);
    // Comes last so that the link controller and its connection exist before the launch link is
    // opened.
    receiver.Open(options.link);
}

} // namespace Helvard::Shell
