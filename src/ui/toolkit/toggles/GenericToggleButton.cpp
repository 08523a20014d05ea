/*
 * Keeps a switch's logical state apart from its drawn phase. Store changes the state at once,
 * while Draw moves the phase, either in one jump or frame by frame through Animate.
 */
#include "ui/toolkit/toggles/GenericToggleButton.h"

#include "platform/core/FrameLoop.h"

namespace Helvard::UI {

void GenericToggleButton::SetIsOn(bool isOn)
{
    if (m_animationRoutine.IsRunning()) {
        Log::Warning(u"Cannot change toggle %1 state because it's transitioning"_s.arg(objectName()));
        return;
    }
    // Compared before Store overwrites the old state. A switch that is incomplete or invisible
    // jumps straight to its new look.
    const bool animated = isOn != m_isOn && isComponentComplete() && isVisible();
    Store(isOn);
    if (animated)
        m_animationRoutine = StartRoutine(Animate());
    else
        Draw(1);
}

void GenericToggleButton::ToggleInstantly(bool on)
{
    // Stopped first, or the old animation would go on redrawing the phase.
    m_animationRoutine.Stop();
    Store(on);
    Draw(1);
    Log::Info(u"Toggled %1 instantly to %2"_s.arg(objectName(), on ? u"True"_s : u"False"_s));
}

void GenericToggleButton::OnClick(QPointF)
{
    SetIsOn(!m_isOn);
    emit toggled(m_isOn);
}

void GenericToggleButton::Store(bool isOn)
{
    if (std::exchange(m_isOn, isOn) != isOn)
        emit isOnChanged();
}

void GenericToggleButton::Draw(qreal progress)
{
    // A quarter of the way through switching off, the phase is 1 - 0.25 = 0.75.
    m_phase = m_isOn ? progress : 1 - progress;
    emit phaseChanged();
}

Routine GenericToggleButton::Animate()
{
    for (float t = 0; t < 1;) {
        t += FrameLoop::Instance().DeltaTime() / m_animationtime;
        Draw(m_toggleCurve.valueForProgress(t));
        co_await NextFrame{};
    }
    // Lands exactly on the end state, whatever value the curve ends with.
    Draw(1);
}

} // namespace Helvard::UI
