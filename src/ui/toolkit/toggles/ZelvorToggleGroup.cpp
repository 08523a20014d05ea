/*
 * Decides which member toggles are on when one is pressed or chosen by code. A press arrives
 * through the signal connected in `AddToggle` and goes to one of two passes: one selects a single
 * member, the other flips or confirms the pressed one. Events run in the midst of these passes and
 * may delete toggles or the group, so both walk a guarded copy of the members.
 */
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

#include "platform/core/Failure.h"

#include <algorithm>
#include <iterator>

namespace Helvard::UI {

void ZelvorToggleGroup::SetInteractable(bool interactable)
{
    m_interactable = interactable;
    for (ZelvorToggle* toggle : m_toggles)
        toggle->SetInteractable(interactable);
}

std::vector<ZelvorToggle*> ZelvorToggleGroup::ActiveToggles() const
{
    std::vector<ZelvorToggle*> active;
    std::ranges::copy_if(m_toggles, std::back_inserter(active), &ZelvorToggle::IsOn);
    return active;
}

bool ZelvorToggleGroup::HasToggle(const ZelvorToggle* toggle) const
{
    return std::ranges::find(m_toggles, toggle) != m_toggles.end();
}

void ZelvorToggleGroup::AddToggle(ZelvorToggle* newToggle)
{
    if (!newToggle) {
        Log::Error(u"Hit null toggle, have you remembered to clear unused toggles?"_s);
    } else if (HasToggle(newToggle)) {
        Log::Warning(u"Zelvor toggle group %1 already contained %2"_s.arg(objectName(), newToggle->objectName()));
    } else {
        m_toggles.push_back(newToggle);
        // Passing only the toggle leaves the other arguments at their defaults, so a press
        // animates and raises events.
        Connect(newToggle, &ZelvorToggle::OnToggleStateChange, this,
                [this](ZelvorToggle* toggle) { OnToggleStateChange(toggle); });
        Connect(newToggle, &ZelvorToggle::OnToggleDestroyed, this, &ZelvorToggleGroup::RemoveToggle);
    }
}

void ZelvorToggleGroup::RemoveToggle(ZelvorToggle* targetToggle)
{
    const ZelvorToggle& toggle = Require(targetToggle, "toggle");
    // Dropping the connections keeps a former member's presses from reaching this group.
    if (std::erase(m_toggles, &toggle) > 0)
        toggle.disconnect(this);
    else
        Log::Warning(u"Zelvor toggle group %1 did not contain %2"_s.arg(objectName(), toggle.objectName()));
}

void ZelvorToggleGroup::ClearToggles()
{
    // Each removal shrinks the list, so the end is read afresh instead of iterating.
    while (!m_toggles.empty())
        RemoveToggle(m_toggles.back());
}

void ZelvorToggleGroup::OnToggleStateChange(ZelvorToggle* changedToggle, bool instant, bool silent, bool force)
{
    const QPointer<ZelvorToggleGroup> self(this);
    const QPointer<ZelvorToggle> changed(&Require(changedToggle, "toggle"));
    // Without `allowOff`, a press on a member that is off selects it alone, and one on the member
    // that is on only confirms it. With `allowOff`, a press flips.
    if (!m_allowOff && (!changed->IsOn() || force))
        SelectExclusively(changed, instant, silent);
    else if (!silent)
        FlipOrReselect(changed, instant);

    if (!silent && self && changed)
        emit OnActiveToggleChanged(changed);
    // This signal belongs to the toggle, so it is raised even if a listener has deleted the group.
    if (!silent && changed)
        emit changed->toggled(changed->IsOn());
}

void ZelvorToggleGroup::SelectExclusively(const ZelvorToggle* selected, bool instant, bool silent)
{
    const QPointer<ZelvorToggleGroup> self(this);
    for (const QPointer<ZelvorToggle>& member : Members()) {
        if (!self || !member)
            continue;
        // Read before `SetState` overwrites it, so that members that were off raise nothing. With
        // A on among A, B and C, choosing C reports A off and then C on; events follow member
        // order.
        const bool wasOn = member->IsOn();
        member->SetState(member == selected, instant);
        if (!silent && member == selected)
            emit OnToggleActivated(member);
        else if (!silent && wasOn)
            emit OnToggleDeactivated(member);
    }
}

void ZelvorToggleGroup::FlipOrReselect(ZelvorToggle* toggle, bool instant)
{
    // Copied before the first event; the loop below then no longer needs the group itself.
    const std::vector<QPointer<ZelvorToggle>> members = Members();
    // When off is not allowed, the toggle is set on again and its activation is reported once
    // more. The loop below turns the others off without a deactivation event.
    const bool turnOff = m_allowOff && toggle->IsOn();
    toggle->SetState(!turnOff, instant);
    if (turnOff)
        emit OnToggleDeactivated(toggle);
    else
        emit OnToggleActivated(toggle);

    for (const QPointer<ZelvorToggle>& member : members) {
        if (member && member != toggle)
            member->SetState(false, instant);
    }
}

ZelvorToggle* ZelvorToggleGroup::SetDefaultToggle(bool instant)
{
    if (m_toggles.empty()) {
        Log::Error(u"Cannot set default toggle on because %1 toggle group had no toggles"_s.arg(m_friendlyName));
        return nullptr;
    }
    m_toggles.front()->SetState(true, instant);
    return m_toggles.front();
}

void ZelvorToggleGroup::SetAllTogglesOff(bool instant)
{
    for (ZelvorToggle* toggle : m_toggles)
        toggle->SetState(false, instant);
}

QQmlListProperty<ZelvorToggle> ZelvorToggleGroup::ToggleList()
{
    using List = QQmlListProperty<ZelvorToggle>;
    static constexpr auto groupOf = [](List* list) { return static_cast<ZelvorToggleGroup*>(list->object); };
    return {this,
            nullptr,
            [](List* list, ZelvorToggle* toggle) {
                // Joining through the toggle lets it know its group, without which a press would
                // flip it first. A null entry goes to `AddToggle` just for its error line.
                toggle ? toggle->SetToggleGroup(groupOf(list)) : groupOf(list)->AddToggle(nullptr);
            },
            [](List* list) { return std::ssize(groupOf(list)->m_toggles) + qsizetype{0}; },
            [](List* list, qsizetype index) { return groupOf(list)->m_toggles[static_cast<std::size_t>(index)]; },
            [](List* list) { groupOf(list)->ClearToggles(); }};
}

} // namespace Helvard::UI
