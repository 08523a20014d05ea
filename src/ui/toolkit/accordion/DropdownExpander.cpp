/*
 * Opens and closes one section, either over several frames or in a single step. Both ways draw
 * through `Transition`, whose frame signal lets a group scroll along. In a group, a press is only
 * reported and the controller answers with `SetState`; a section on its own toggles itself.
 */
#include "ui/toolkit/accordion/DropdownExpander.h"

#include "platform/core/Failure.h"
#include "platform/core/FrameLoop.h"
#include "platform/ui/Items.h"
#include "ui/toolkit/accordion/DropdownGroupController.h"

#include <algorithm>

namespace Helvard::UI {

DropdownGroupController* DropdownExpander::Controller() const
{
    return m_groupController;
}

void DropdownExpander::SetController(DropdownGroupController* controller)
{
    m_groupController = controller;
}

void DropdownExpander::SetTitleText(const QString& text)
{
    if (std::exchange(m_titleText, text) != text)
        emit titleTextChanged();
}

void DropdownExpander::OnCreate()
{
    // The empty key registers the section without a name. A section the controller already holds
    // is not connected twice.
    if (m_groupController)
        m_groupController->AddExpander(this, {});
    Draw(m_isOpen ? 1 : 0);
}

void DropdownExpander::SetState(bool open, bool instant)
{
    const bool animated = m_useAnimations && !instant && isVisible();
    if (open == m_isOpen || (animated && m_animation.IsRunning()))
        return;

    // This must be set before the routine starts, because `Animate` reads it to choose its
    // direction.
    m_isOpen = open;
    emit isOpenChanged();
    if (animated) {
        m_animation = StartRoutine(Animate());
    } else {
        // A stopped routine never reaches its own end signal, so this branch raises it.
        m_animation.Stop();
        Transition(open ? 1 : 0);
        emit OnAnimationEnd(this);
    }
}

void DropdownExpander::AddChild(QQuickItem* child)
{
    Require(child, "row").setParent(m_contentRoot);
    child->setParentItem(m_contentRoot);
}

void DropdownExpander::RemoveChild(QQuickItem* child)
{
    Destroy(child);
    // The state is unchanged, but the frame signal makes the group lay itself out again without
    // the row.
    Transition(m_isOpen ? 1 : 0);
}

bool DropdownExpander::TakesPressAt(QPointF position) const
{
    // With the restriction on and no targets listed, every press is refused.
    return !m_restrictOpenerElements || std::ranges::any_of(m_targetElements, [&](const QQuickItem* target) {
        return target->contains(mapToItem(target, position));
    });
}

void DropdownExpander::OnClick(QPointF)
{
    if (!m_groupController)
        SetState(!m_isOpen, false);
    emit OnContainerPressed(this);
}

void DropdownExpander::Draw(float phase)
{
    SetGraphicsState(phase);
    for (RectTransformScaleTransition* transition : std::as_const(m_scaleTransitions))
        transition->SetPhase(phase);
}

void DropdownExpander::Transition(float phase)
{
    Draw(phase);
    emit OnAnimationFrame(this, phase);
}

Routine DropdownExpander::Animate()
{
    emit OnAnimationStart(this);
    for (float phase = 0; phase < 1;) {
        phase += FrameLoop::Instance().DeltaTime() / m_duration;
        // With a duration of 0.25 and frames of 0.05 seconds, each step adds 0.2: opening eases
        // through 0.2, 0.4 and so on up to 1, closing through 0.8, 0.6 and so on down to 0.
        Transition(static_cast<float>(m_easing.valueForProgress(m_isOpen ? phase : 1 - phase)));
        co_await NextFrame{};
    }
    // The handle is cleared before the signal, so that a listener may start the next animated
    // change without having it dropped as still running.
    m_animation = {};
    emit OnAnimationEnd(this);
}

} // namespace Helvard::UI
