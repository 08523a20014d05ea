#pragma once

#include "platform/graphics/RotateAndMove.h"
#include "platform/graphics/StageCamera.h"

namespace Helvard::Controllers {

/// While it lives, a turning block of brushed steel is drawn off screen every frame, as large as a car on the screen.
class QualityTestScene {
public:
    QualityTestScene();
    ~QualityTestScene();

private:
    Graphics::NodePtr m_block;
    Graphics::RotateAndMove m_turning{m_block, {0, 30, 0}};
    Graphics::StageCamera m_autoadjustCamera;
};

} // namespace Helvard::Controllers
