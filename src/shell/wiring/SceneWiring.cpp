/*
 * Adds the scene's services, from quality measurement and assets to the camera, the car and the AR
 * and VR managers, and connects them to the data store and the save controller. It relies on
 * WireApp having added those two. While quality is being detected, the car is hidden through a
 * pair of signal handlers.
 */
#include "shell/wiring/Wiring.h"

#include "app/diagnostics/FramerateRecorder.h"
#include "app/diagnostics/MemoryManager.h"
#include "app/diagnostics/QualityController.h"
#include "app/persistence/SaveController.h"
#include "data/store/DataStore.h"
#include "platform/core/Guard.h"
#include "scene/SceneManager.h"
#include "scene/ar/ARManager.h"
#include "scene/assets/AssetManager.h"
#include "scene/camera/CameraController.h"
#include "scene/materials/ReflectionController.h"
#include "scene/screenshots/ScreenshotController.h"
#include "scene/vr/VRManager.h"
#include "scene/xr/XRController.h"
#include "shell/states/XrStates.h"

namespace Helvard::Shell {

using namespace Controllers;

namespace {

// Takes both instances at once, so it is called after QualityController and SceneManager have been
// added.
void HideCarWhileQualityIsMeasured()
{
    const QualityController* quality = &QualityController::Instance();
    SceneManager* scene = &SceneManager::Instance();
    Connect(quality, &QualityController::AutodetectStarted, scene, [scene] {
        scene->MeshRoot().SetActive(false);
        // The box is centred on the origin with a size of 10 on each axis, so it reaches from -5
        // to 5. The reflections are updated after the mesh root is switched off, so that they are
        // taken without the car.
        ReflectionController::Instance().SetReflectionBoxSize(Graphics::Bounds::FromCenterAndSize({}, {10, 10, 10}));
        scene->UpdateReflections();
    });
    Connect(quality, &QualityController::OnAutodetectFinished, scene, [scene] { scene->MeshRoot().SetActive(true); });
}

} // namespace

void WireScene(Services& services)
{
    services.Add<FramerateRecorder>();
    services.Add<QualityController>();
    services.Add<MemoryManager>();

    auto& assets = services.Add<Assets::AssetManager>();
    // Drops a cached texture when the store reports it invalid; otherwise the cache could go on
    // serving the old image.
    Connect(&Data::DataStore::Instance(), &Data::DataStore::TextureInvalidated, &assets,
            &Assets::AssetManager::RemoveTextureFromCache);

    services.Add<ReflectionController>();
    services.Add<CameraController>();
    services.Add<SceneManager>();
    HideCarWhileQualityIsMeasured();

    services.Add<ScreenshotController>();
    SaveController::Instance().SetPlaceholderSource(&ScreenshotController::GetDefaultScreenshot);

    services.Add<ARManager>();
    services.Add<VRManager>();
    // The XR tree is handed over as a unique_ptr, so the controller owns its states from here on.
    services.Add<XRController>(States::MakeXrTree());
}

} // namespace Helvard::Shell
