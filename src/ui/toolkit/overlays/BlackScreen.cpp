/*
 * Runs a fade as a routine that moves the darkness a step per frame and then calls back.
 * `m_fading` admits one fade at a time, and a refused call drops its callback.
 */
#include "ui/toolkit/overlays/BlackScreen.h"

#include "platform/core/FrameLoop.h"

#include <cmath>

namespace Helvard::UI {

void BlackScreen::FadeToBlack(std::function<void()> callback)
{
    if (!m_fading)
        StartRoutine(Fade(1, m_fadeToBlackDuration, std::move(callback)));
}

void BlackScreen::FadeToScene(std::function<void()> callback)
{
    if (!m_fading)
        StartRoutine(Fade(0, m_fadeToSceneDuration, std::move(callback)));
}

Routine BlackScreen::Fade(qreal target, float duration, std::function<void()> callback)
{
    m_fading = true;
    m_busy = m_busy || target > 0;
    for (float t = FrameLoop::Instance().DeltaTime(); t < duration; t += FrameLoop::Instance().DeltaTime()) {
        // With a duration of 0.2, a time of 0.05 gives 0.25 on the way to black and 0.75 on the
        // way back.
        m_darkness = std::lerp(1 - target, target, t / duration);
        emit changed();
        co_await NextFrame{};
    }
    // Everything is settled and announced before the callback, which can therefore start the
    // opposite fade itself.
    m_darkness = target;
    m_fading = false;
    m_busy = target > 0;
    emit changed();
    if (callback)
        callback();
}

} // namespace Helvard::UI
