#pragma once

#include "platform/graphics/Stage.h"
#include "platform/graphics/StageCamera.h"

#include <QImage>

namespace Helvard::Screenshotter {

/// Draws the stage on the camera's own target now, enabled or not, and gives a copy. Throws when it has no target.
inline QImage Capture(const Graphics::StageCamera& camera)
{
    Graphics::Stage& stage = Graphics::Stage::Instance();
    stage.SceneRenderer().Render(stage.World(), camera, camera.target);
    return stage.SceneRenderer().ReadBack(camera.target).convertToFormat(QImage::Format_ARGB32);
}

} // namespace Helvard::Screenshotter
