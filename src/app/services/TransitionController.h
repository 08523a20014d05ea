#pragma once

#include "platform/core/ControllerBehaviour.h"

#include <QColor>

namespace Helvard::Controllers {

/// Fades the whole screen to black and back. A newer fade replaces a running one and goes on from its colour.
class TransitionController final : public ControllerBehaviour<TransitionController> {
    Q_OBJECT

public:
    /// `fadeDuration` is in seconds.
    explicit TransitionController(float fadeDuration = 1) : m_fadeDuration(fadeDuration) {}

    void FadeToBlack();
    void FadeToClear();

    float FadeDuration() const { return m_fadeDuration; }
    bool Fading() const { return m_fadeRoutine.IsRunning(); }
    /// Black, from transparent to opaque.
    QColor CurrentFadeColor() const { return QColor::fromRgbF(0, 0, 0, m_opacity); }

signals:
    /// For the image that covers the screen.
    void FadeColorChanged(const QColor& color);

private:
    void FadeTo(float opacity);
    Routine FadeRoutine(float opacity);
    void SetOpacity(float opacity);

    float m_fadeDuration;
    float m_opacity = 0;
    RoutineHandle m_fadeRoutine;
};

} // namespace Helvard::Controllers
