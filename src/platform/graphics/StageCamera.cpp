/*
 * Enters each new camera with the stage, which holds it by a `QPointer`, so a destroyed camera
 * need not sign off.
 */
#include "platform/graphics/StageCamera.h"

#include "platform/graphics/Stage.h"

namespace Helvard::Graphics {

StageCamera::StageCamera()
{
    Stage::Instance().Add(*this);
}

} // namespace Helvard::Graphics
