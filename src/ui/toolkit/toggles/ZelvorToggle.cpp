/*
 * Holds the on state of a toggle and moves its drawn phase towards it, at once or frame by frame.
 * A press flips a lone toggle here, while for a grouped one the signal lets the group set the
 * state.
 */
#include "ui/toolkit/toggles/ZelvorToggle.h"

#include "platform/core/FrameLoop.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

namespace Helvard::UI {

ZelvorToggle::~ZelvorToggle()
{
    // The group holds raw pointers and drops this one on the signal, while the QObject part still
    // exists.
    emit OnToggleDestroyed(this);
}

void ZelvorToggle::SetState(bool isOn, bool instant)
{
    const bool changed = std::exchange(m_isOn, isOn) != isOn;
    const bool atRest = Phase() == (isOn ? 1.0f : 0.0f);
    // Two routines would otherwise both drive the phase.
    m_animationRoutine.Stop();
    if (instant || atRest || !isVisible() || m_animationDuration <= 0)
        JumpToState();
    else
        m_animationRoutine = StartRoutine(Animate());
    if (changed)
        emit isOnChanged();
}

ZelvorToggleGroup* ZelvorToggle::ToggleGroup() const
{
    return m_toggleGroup;
}

void ZelvorToggle::SetToggleGroup(ZelvorToggleGroup* group)
{
    m_toggleGroup = group;
    if (group)
        group->AddToggle(this);
}

void ZelvorToggle::Pressed(bool silent)
{
    if ((m_isOn && m_ignoreRepress) || !IsAvailable())
        return;
    if (!m_toggleGroup)
        SetState(!m_isOn, false);
    if (silent)
        return;

    const QPointer<ZelvorToggle> self(this);
    emit OnToggleStateChange(this);
    if (self)
        emit toggled(m_isOn);
}

void ZelvorToggle::OnCreate()
{
    JumpToState();
}

void ZelvorToggle::OnHide()
{
    JumpToState();
}

void ZelvorToggle::JumpToState()
{
    // While QML is still setting properties, the transitions do not have their targets yet.
    if (isComponentComplete())
        SetGraphicsState(m_isOn ? 1 : 0);
}

Routine ZelvorToggle::Animate()
{
    // With 0.2 seconds the speed is 5 a second, so turning off from phase 0.4 takes about 0.08
    // seconds.
    const float speed = (m_isOn ? 1.0f : -1.0f) / m_animationDuration;
    for (float phase = Phase(); m_isOn ? phase <= 1 : phase >= 0;) {
        SetGraphicsState(phase);
        phase += speed * FrameLoop::Instance().DeltaTime();
        co_await NextFrame{};
    }
    // The loop ends without drawing the overshoot. This draws exactly 0 or 1, which the `atRest`
    // comparison relies on.
    JumpToState();
}

} // namespace Helvard::UI
