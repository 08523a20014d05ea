/*
 * Has the next frame to start call a new controller's `Start` once; without a frame loop it is not
 * hooked up.
 */
#include "platform/core/ControllerBehaviour.h"

namespace Helvard {

Controller::Controller()
{
    if (const FrameLoop* loop = FrameLoop::Find())
        Connect(loop, &FrameLoop::FrameStarted, this, &Controller::Start, Qt::SingleShotConnection);
}

} // namespace Helvard
