#pragma once

#include "rules/UiRules.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

#include <array>
#include <vector>

namespace Helvard::UI {

using Data::UiRules::Wall::WallPanelSelection;

/// Switches between one finish for a wall and one for each panel. While it is open, a strip of up to three buttons
/// chooses the panels that the next pick goes to. It only reports: the editor changes the design.
class WallPanelingButtonContainer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(WallPanelingButtonContainerBase)
    Q_PROPERTY(Helvard::UI::ZelvorToggle* leftToggle MEMBER m_leftToggle)
    Q_PROPERTY(Helvard::UI::ZelvorToggle* middleToggle MEMBER m_middleToggle)
    Q_PROPERTY(Helvard::UI::ZelvorToggle* rightToggle MEMBER m_rightToggle)
    /// The name of the selection of each of the three buttons; "Undivided" for one that is hidden.
    Q_PROPERTY(QStringList panelOptions READ PanelOptions NOTIFY optionsChanged)
    Q_PROPERTY(int panelCount MEMBER m_panelCount NOTIFY optionsChanged)
    /// Where the strip is, or is heading for while it is `animating`.
    Q_PROPERTY(bool expanded READ IsExpanded NOTIFY expandedChanged)
    Q_PROPERTY(bool animating MEMBER m_animating NOTIFY animatingChanged)

public:
    using Widget::Widget;

    /// Call `SetPanelState` next.
    void InitializeButtonChoices(const std::vector<WallPanelSelection>& selections, int panelCount);
    /// `index` counts the buttons from the left; any other only sets the current selection.
    void SetPanelOption(int index, WallPanelSelection selection, bool disable);
    /// Opening selects the left button, and reports that before it reports paneling on.
    void SetPanelState(bool toOpen, bool instant, bool silent);
    bool IsExpanded() const { return m_expanded; }

    WallPanelSelection CurrentPanelSelection() const { return m_currentPanelSelection; }
    /// Marks the button of the selection, when there is one, and reports nothing.
    void SetCurrentPanelSelection(WallPanelSelection selection);
    /// As a press on the button of the selection.
    void SetSelectionStateInstant(WallPanelSelection selection);

    /// The left option switches paneling off, the other on. Neither counts while the strip moves.
    Q_INVOKABLE void OnOptionPressed(bool left);
    /// The strip has come to rest, open or closed.
    Q_INVOKABLE void OnAnimationEnd() { SetAnimating(false); }

signals:
    void OnPanelSelectionChange(Helvard::Data::UiRules::Wall::WallPanelSelection selection);
    void OnPanelingStatusChange(bool on);
    void optionsChanged();
    void expandedChanged();
    void animatingChanged();

protected:
    void OnCreate() override;

private:
    static constexpr std::size_t ButtonCount = 3;

    std::array<ZelvorToggle*, ButtonCount> Toggles() const { return {m_leftToggle, m_middleToggle, m_rightToggle}; }
    ZelvorToggle* ToggleOf(WallPanelSelection selection) const;
    QStringList PanelOptions() const;
    void OnTargetPanelChange(const ZelvorToggle* toggle);
    void SetAnimating(bool animating);

    ZelvorToggle* m_leftToggle = nullptr;
    ZelvorToggle* m_middleToggle = nullptr;
    ZelvorToggle* m_rightToggle = nullptr;
    ZelvorToggleGroup m_panelToggleGroup;
    std::array<WallPanelSelection, ButtonCount> m_selections{};
    WallPanelSelection m_currentPanelSelection = WallPanelSelection::Undivided;
    int m_panelCount = 3;
    bool m_expanded = false;
    bool m_animating = false;
};

} // namespace Helvard::UI
