/*
 * Tracks whether a wall is finished whole or by panel, and which panels the strip's active button
 * stands for. InitializeButtonChoices assigns selections to the three buttons, and SetPanelState
 * then opens or closes the strip and settles the current selection. Button changes arrive through
 * the toggle group in OnTargetPanelChange, which translates the position into a selection and
 * reports it.
 */
#include "ui/editing/walls/selectors/WallPanelingButtonContainer.h"

#include "platform/core/Failure.h"

#include <algorithm>

namespace Helvard::UI {

using enum WallPanelSelection;

void WallPanelingButtonContainer::OnCreate()
{
    for (ZelvorToggle* toggle : Toggles())
        Require(toggle, "panel button").SetToggleGroup(&m_panelToggleGroup);
    Connect(&m_panelToggleGroup, &ZelvorToggleGroup::OnActiveToggleChanged, this,
            &WallPanelingButtonContainer::OnTargetPanelChange);
}

void WallPanelingButtonContainer::InitializeButtonChoices(const std::vector<WallPanelSelection>& selections,
                                                          int panelCount)
{
    m_panelCount = panelCount;
    // A shorter list leaves the remaining buttons hidden: {Left, Right} gives Left, Right,
    // Undivided. The loop below also moves the current selection to the last entry, which
    // SetPanelState corrects.
    m_selections.fill(Undivided);
    for (int index = 0; const WallPanelSelection selection : selections)
        SetPanelOption(index++, selection, false);
    emit optionsChanged();
    Log::Info(u"Initialized panel selector"_s);
}

void WallPanelingButtonContainer::SetPanelOption(int index, WallPanelSelection selection, bool disable)
{
    m_currentPanelSelection = selection;
    // The cast turns a negative index into a huge number, so one comparison rejects both -1 and 3.
    if (const auto button = static_cast<std::size_t>(index); button < ButtonCount) {
        m_selections.at(button) = disable ? Undivided : selection;
        emit optionsChanged();
    }
}

void WallPanelingButtonContainer::SetPanelState(bool toOpen, bool instant, bool silent)
{
    // Compared before m_expanded changes. Without a real move no OnAnimationEnd is due, and a set
    // flag would keep OnOptionPressed blocked.
    SetAnimating(!instant && toOpen != m_expanded);
    m_expanded = toOpen;
    emit expandedChanged();

    if (toOpen) {
        // Set directly, because a silent toggle change does not report the selection.
        m_currentPanelSelection = m_selections.front();
        m_panelToggleGroup.SetToggle(m_leftToggle, true, silent);
    }
    if (!silent)
        emit OnPanelingStatusChange(toOpen);
    // Reset after the signal, so a listener can still read which panels were selected.
    if (!toOpen)
        m_currentPanelSelection = Undivided;
}

void WallPanelingButtonContainer::SetCurrentPanelSelection(WallPanelSelection selection)
{
    m_currentPanelSelection = selection;
    if (ZelvorToggle* toggle = ToggleOf(selection))
        m_panelToggleGroup.SetToggle(toggle, true, true);
}

void WallPanelingButtonContainer::SetSelectionStateInstant(WallPanelSelection selection)
{
    if (ZelvorToggle* toggle = ToggleOf(selection))
        m_panelToggleGroup.OnToggleStateChange(toggle, true);
}

void WallPanelingButtonContainer::OnOptionPressed(bool left)
{
    // Only the option not in force acts: left while open, right while closed.
    if (!m_animating && left == m_expanded)
        SetPanelState(!left, false, false);
}

void WallPanelingButtonContainer::OnTargetPanelChange(const ZelvorToggle* toggle)
{
    for (std::size_t button = 0; button < ButtonCount; ++button) {
        if (Toggles().at(button) == toggle) {
            m_currentPanelSelection = m_selections.at(button);
            emit OnPanelSelectionChange(m_currentPanelSelection);
        }
    }
}

ZelvorToggle* WallPanelingButtonContainer::ToggleOf(WallPanelSelection selection) const
{
    // Undivided is excluded because hidden buttons carry it and the search would find one of them.
    // A selection without a button gives index 3, and so null.
    const auto button = static_cast<std::size_t>(std::ranges::find(m_selections, selection) - m_selections.begin());
    return selection != Undivided && button < ButtonCount ? Toggles().at(button) : nullptr;
}

QStringList WallPanelingButtonContainer::PanelOptions() const
{
    QStringList names;
    for (const WallPanelSelection selection : m_selections)
        names.append(Data::UiRules::Wall::ToString(selection));
    return names;
}

void WallPanelingButtonContainer::SetAnimating(bool animating)
{
    m_animating = animating;
    emit animatingChanged();
}

} // namespace Helvard::UI
