#pragma once

#include "app/views/ViewBehaviour.h"
#include "ui/toolkit/lists/ToggleGroupButton.h"

#include <QQmlComponent>

#include <vector>

namespace Helvard::UI {

/// A screen that offers a list of entries, of which the user chooses one before pressing Next.
class LegacyScrollView : public ViewBehaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every list screen has a class of its own")
    Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER m_buttonTemplate)
    Q_PROPERTY(QQuickItem* contentRoot MEMBER m_contentRoot)
    Q_PROPERTY(bool nextInteractable READ NextInteractable NOTIFY nextInteractableChanged)

public:
    using ViewBehaviour::Enable;
    /// Shows the screen with Next blocked.
    void Enable() override;

    bool NextInteractable() const { return m_nextInteractable; }

signals:
    void nextInteractableChanged();

protected:
    void SetNextInteractable(bool interactable);

    /// Replaces the buttons by one for each entry. `select` gets the entry of a button that is switched on.
    template <typename List, typename Select>
    void InitializeButtons(const List& entries, Select select)
    {
        RemoveButtons();
        for (const auto& entry : entries)
            AddButton(entry, [select, entry](const std::any&) { select(entry); });
    }

    /// Switches on the first button whose entry, a `T`, matches, and scrolls it to the middle. False when none does.
    template <typename T, typename Predicate>
    bool SelectOption(Predicate matches)
    {
        const auto button = std::ranges::find_if(m_toggleGroupButtons, [&](const ToggleGroupButton* candidate) {
            return candidate->DataAs<T>() && matches(*candidate->DataAs<T>());
        });
        if (button != m_toggleGroupButtons.end())
            Select(**button);
        return button != m_toggleGroupButtons.end();
    }

    void SelectFirstOption();
    void UnselectButtons() { m_toggleGroup.SetAllTogglesOff(); }
    void RemoveButtons();
    const std::vector<ToggleGroupButton*>& Buttons() const { return m_toggleGroupButtons; }

private:
    void AddButton(std::any entry, ToggleGroupButton::Action action);
    static void Select(ToggleGroupButton& button);

    QQmlComponent* m_buttonTemplate = nullptr;
    QQuickItem* m_contentRoot = nullptr;
    PlainToggleGroup m_toggleGroup;
    std::vector<ToggleGroupButton*> m_toggleGroupButtons;
    bool m_nextInteractable = false;
};

} // namespace Helvard::UI
