/*
 * Sets a scene's global colour correction to white and, for the stencil test, the frame rate and
 * screen orientation too.
 */
#include "scene/visualization/SceneDefaults.h"

#include "platform/core/FrameLoop.h"
#include "platform/graphics/Scene.h"
#include "platform/graphics/ShaderNames.h"
#include "platform/ui/Screen.h"

namespace Helvard::Visualization {

void ApplyLightEstimationDefault(Graphics::Scene& scene)
{
    scene.Globals().SetColor(Graphics::Global::ColorCorrection, Qt::white);
}

void SetUpTestStencilScene(Graphics::Scene& scene)
{
    constexpr int FramesPerSecond = 300;
    // The frame loop is one shared instance, so this target is not confined to the given scene.
    FrameLoop::Instance().SetTargetFrameRate(FramesPerSecond);
    UI::Screen::SetLandscape(true);
    ApplyLightEstimationDefault(scene);
}

} // namespace Helvard::Visualization
