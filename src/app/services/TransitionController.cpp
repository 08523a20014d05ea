/*
 * Runs a screen fade as a frame-by-frame routine that moves one opacity and announces each new
 * colour.
 */
#include "app/services/TransitionController.h"

#include <cmath>

namespace Helvard::Controllers {

void TransitionController::FadeToBlack()
{
    FadeTo(1);
}

void TransitionController::FadeToClear()
{
    FadeTo(0);
}

void TransitionController::FadeTo(float opacity)
{
    if (Fading()) {
        Log::Warning(u"Multiple fades"_s);
        m_fadeRoutine.Stop();
    }
    m_fadeRoutine = StartRoutine(FadeRoutine(opacity));
}

Routine TransitionController::FadeRoutine(float opacity)
{
    const float start = m_opacity;
    // A duration of 0 skips the loop, so nothing is divided by zero.
    for (float spent = 0; spent < m_fadeDuration; spent += FrameLoop::Instance().DeltaTime()) {
        SetOpacity(std::lerp(start, opacity, spent / m_fadeDuration));
        co_await NextFrame{};
    }
    // The loop ends short of the target, say at 0.98 of a 1-second fade; this step lands on it
    // exactly.
    SetOpacity(opacity);
}

void TransitionController::SetOpacity(float opacity)
{
    m_opacity = opacity;
    emit FadeColorChanged(CurrentFadeColor());
}

} // namespace Helvard::Controllers
