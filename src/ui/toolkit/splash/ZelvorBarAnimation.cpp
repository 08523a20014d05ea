#include "ui/toolkit/splash/ZelvorBarAnimation.h"

#include "platform/core/FrameLoop.h"

namespace Helvard::UI {

void ZelvorBarAnimation::OnShow()
{
    Rewind();
    StartRoutine(Loop());
}

Routine ZelvorBarAnimation::Loop()
{
    // At the app's own frame rate, a frame that came a moment early would otherwise hold the bar for two.
    constexpr float Tolerance = 0.9f;
    while (true) {
        ShowNextFrame();
        co_await Seconds(Tolerance * SecondsPerFrame());
    }
}

} // namespace Helvard::UI
