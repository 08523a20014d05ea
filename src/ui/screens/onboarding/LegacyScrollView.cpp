/*
 * Keeps a list of toggle buttons made from a template, and the flag that lets the user press Next.
 * A derived screen shows itself, fills the list through InitializeButtons, and raises the flag
 * once it holds a choice.
 */
#include "ui/screens/onboarding/LegacyScrollView.h"

#include "platform/ui/Items.h"
#include "platform/ui/Scrolling.h"

namespace Helvard::UI {

void LegacyScrollView::Enable()
{
    ViewBehaviour::Enable();
    SetNextInteractable(false);
}

void LegacyScrollView::SetNextInteractable(bool interactable)
{
    // The exchange hands back the old value, so the signal goes out only on a real change: false
    // set to false emits nothing.
    if (std::exchange(m_nextInteractable, interactable) != interactable)
        emit nextInteractableChanged();
}

void LegacyScrollView::SelectFirstOption()
{
    if (!m_toggleGroupButtons.empty())
        Select(*m_toggleGroupButtons.front());
}

void LegacyScrollView::RemoveButtons()
{
    DestroyAll(m_toggleGroupButtons);
}

void LegacyScrollView::AddButton(std::any entry, ToggleGroupButton::Action action)
{
    auto* button = Instantiate<ToggleGroupButton>(m_buttonTemplate, m_contentRoot);
    button->Initialize(std::move(entry), std::move(action), &m_toggleGroup);
    m_toggleGroupButtons.push_back(button);
}

void LegacyScrollView::Select(ToggleGroupButton& button)
{
    button.SetIsOn(true);
    if (QQuickItem* scroller = EnclosingScrollList(button))
        ScrollToCenter(*scroller, button);
}

} // namespace Helvard::UI
