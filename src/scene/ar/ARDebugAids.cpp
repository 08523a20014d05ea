/*
 * Refreshes a plane marker and two position texts from handlers on the frame loop's update, which
 * hold the nodes they were given.
 */
#include "scene/ar/ARDebugAids.h"

#include "platform/graphics/PositionText.h"
#include "platform/graphics/Stage.h"

namespace Helvard::AR {

ARDebugPlane::ARDebugPlane(Graphics::NodePtr visual, const Device::ArCamera& camera)
{
    // The hit's pose is applied as a local one below, so the visual has to share the camera's
    // parent.
    visual->SetParent(camera.node->Parent());
    visual->SetActive(false);
    Connect(&FrameLoop::Instance(), &FrameLoop::Update, this, [this, visual = std::move(visual), &camera] {
        // On a screen of 1080 by 1920 this is (540, 960).
        const QPoint centre = QRectF({}, Graphics::Stage::Instance().ScreenSize()).center().toPoint();
        // Without a hit, or with the flag off, the visual stays as it was.
        if (const auto hit = visualizeDebugPlane ? camera.RaycastPlane(centre) : std::nullopt) {
            visual->SetLocalPosition(hit->position);
            visual->SetLocalRotation(hit->rotation);
            visual->SetActive(true);
        }
    });
}

ARDebugUI::ARDebugUI(Graphics::NodePtr arCamera, Graphics::NodePtr carRoot)
{
    Connect(&FrameLoop::Instance(), &FrameLoop::Update, this,
            [this, arCamera = std::move(arCamera), carRoot = std::move(carRoot)] {
                cameraText = Graphics::PositionText(*arCamera);
                carPositionText = Graphics::PositionText(*carRoot);
            });
}

} // namespace Helvard::AR
