/*
 * On each frame, compares the camera's viewing direction with the wall's normal and writes the
 * matching stencil comparison into the wall's first material.
 */
#include "scene/materials/FrontWallStencilUpdater.h"

#include "platform/core/Failure.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"

namespace Helvard {

FrontWallStencilUpdater::FrontWallStencilUpdater(Graphics::NodePtr wall, Graphics::NodePtr camera)
    : m_wall(std::move(wall)), m_camera(std::move(camera))
{
    Connect(&FrameLoop::Instance(), &FrameLoop::Update, this, &FrontWallStencilUpdater::Update);
}

void FrontWallStencilUpdater::Update()
{
    // Directions decide, not positions: looking along the normal gives 1, against it -1. Exactly
    // edge-on gives 0 and counts as behind.
    const bool inFront = QVector3D::dotProduct(m_camera->Forward(), m_wall->Up()) > 0;
    Require(m_wall->Materials().at(0), "front wall material")
        .SetFloat(Graphics::Property::StencilComp, inFront ? compareFuncInFront : compareFuncBehind);
}

} // namespace Helvard
