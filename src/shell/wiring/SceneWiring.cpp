#include "shell/wiring/Wiring.h"

#include "app/diagnostics/FramerateRecorder.h"
#include "app/diagnostics/QualityController.h"
#include "data/store/DataStore.h"
#include "platform/core/Guard.h"
#include "scene/SceneManager.h"
#include "scene/assets/AssetManager.h"
#include "scene/camera/CameraController.h"
#include "scene/materials/ReflectionController.h"

namespace Helvard::Shell {

using namespace Controllers;

void WireScene(Services& services)
{
    services.Add<FramerateRecorder>();
    services.Add<QualityController>();

    auto& assets = services.Add<Assets::AssetManager>();
    Connect(&Data::DataStore::Instance(), &Data::DataStore::TextureInvalidated, &assets,
            &Assets::AssetManager::RemoveTextureFromCache);

    services.Add<ReflectionController>();
    services.Add<CameraController>();
    services.Add<SceneManager>();
}

} // namespace Helvard::Shell
