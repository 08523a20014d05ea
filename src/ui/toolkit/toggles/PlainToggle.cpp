/*
 * Keeps plain toggles and their group in step. A change goes through `SetIsOn`, which turns the
 * other members off before the toggle reports itself; those nested calls pass false, so they do
 * not go back to the group.
 */
#include "ui/toolkit/toggles/PlainToggle.h"

#include <algorithm>

namespace Helvard::UI {

bool PlainToggleGroup::AnyTogglesOn() const
{
    return std::ranges::any_of(m_members, [](const auto& member) { return member && member->IsOn(); });
}

void PlainToggleGroup::SwitchOffAllBut(const PlainToggle* kept)
{
    // A listener may change the membership.
    for (const QPointer<PlainToggle>& member : std::vector(m_members)) {
        if (member && member != kept)
            member->SetIsOn(false);
    }
}

void PlainToggle::SetIsOn(bool isOn)
{
    if (std::exchange(m_isOn, isOn) == isOn)
        return;
    emit isOnChanged();

    // Turning the others off runs their listeners, which may delete this toggle.
    const QPointer<PlainToggle> self(this);
    if (isOn && m_group)
        m_group->SwitchOffAllBut(this);
    if (self)
        ValueChanged(isOn);
    if (self)
        emit valueChanged(isOn);
}

void PlainToggle::SetGroup(PlainToggleGroup* group)
{
    // Leaving first also keeps a toggle that joins the same group again from being listed twice.
    if (m_group)
        std::erase_if(m_group->m_members, [this](const auto& member) { return member == this; });
    m_group = group;
    if (group) {
        std::erase_if(group->m_members, [](const auto& member) { return member.isNull(); });
        group->m_members.emplace_back(this);
    }
}

void PlainToggle::OnClick(QPointF)
{
    // On a member that must stay on, this asks for true again, and `SetIsOn` returns early.
    SetIsOn(!m_isOn || (m_group && !m_group->AllowSwitchOff()));
}

} // namespace Helvard::UI
