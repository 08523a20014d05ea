/*
 * Plays a pulse on each click and reports the press at its end, or at once without a duration.
 */
#include "ui/toolkit/buttons/ZelvorButton.h"

#include "platform/core/FrameLoop.h"

#include <QPointer>

namespace Helvard::UI {

void ZelvorButton::OnClick(QPointF)
{
    // Stopping the old pulse also drops its pending report.
    m_animationRoutine.Stop();
    if (m_animationDuration > 0)
        m_animationRoutine = StartRoutine(Pulse());
    else
        Report();
}

void ZelvorButton::Draw(float phase)
{
    SetGraphicsState(static_cast<float>(m_transitionCurve.valueForProgress(phase)));
}

Routine ZelvorButton::Pulse()
{
    // The factor 2 gives each half of the pulse half the time: at 0.15 seconds, a frame of 0.015
    // moves the phase by 0.2.
    const auto step = [this] { return 2 * FrameLoop::Instance().UnscaledDeltaTime() / m_animationDuration; };
    float phase = 0;
    while (phase < 1) {
        co_await NextFrame{};
        phase += step();
        Draw(phase);
    }
    while (phase > 0) {
        Draw(phase);
        co_await NextFrame{};
        phase -= step();
    }
    // The loop ends without drawing its last phase, so the rest state is set here.
    Draw(0);
    Report();
}

void ZelvorButton::Report()
{
    const QPointer<ZelvorButton> self(this);
    emit OnButtonPressed(this);
    if (self)
        emit buttonPressed();
}

void ZelvorTextButton::SetText(const QString& text)
{
    if (std::exchange(m_text, text) != text)
        emit textChanged();
}

} // namespace Helvard::UI
