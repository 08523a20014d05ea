#pragma once

#include "data/catalogue/Finish.h"
#include "data/catalogue/GenericComponent.h"
#include "ui/toolkit/finishes/FinishButton.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

#include <QPointer>
#include <QQmlComponent>

#include <vector>

namespace Helvard::UI {

/// A row of finish buttons in one exclusive group. Selecting by code never reaches the pick handler.
class FinishContainer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(FinishContainerBase)
    Q_PROPERTY(QQmlComponent* finishButtonTemplate MEMBER m_finishButtonTemplate)
    Q_PROPERTY(QQuickItem* content MEMBER m_content)
    Q_PROPERTY(QQuickItem* scrollRect MEMBER m_scrollRect)
    Q_PROPERTY(Helvard::UI::ZelvorToggleGroup* toggleGroup MEMBER m_toggleGroup)
    Q_PROPERTY(bool ignoreSapId MEMBER m_ignoreSapId)

public:
    using Finishes = std::vector<Data::ComponentDataFinish>;
    using Widget::Widget;

    /// Each replaces the handlers that it names. `ignoreSapId` holds from the next rebuild.
    void Initialize(FinishAction action, bool ignoreSapId);
    void Initialize(FinishAction action, FinishAction removeAction);

    /// Shows the row with new buttons. Only a row that was made from a template destroys itself when it is left
    /// empty, so hold such a one by `QPointer`; a row that stands in a screen's QML hides instead.
    void UpdateState(const Finishes& finishes, ZelvorToggleGroup* toggleGroup, const QString& selectedFinish,
                     bool destroyIfEmpty, bool setInactiveIfEmpty, bool addGenericIfEmpty);
    void UpdateState(const Data::GenericComponent& component, ZelvorToggleGroup* toggleGroup,
                     const QString& selectedFinish);
    void UpdateState(const Data::GenericComponent& component, const QString& selectedFinish, bool destroyIfEmpty,
                     bool setInactiveIfEmpty);
    void UpdateState(const Finishes& finishes);

    const std::vector<FinishButton*>& FinishButtons() const { return m_finishButtons; }
    int FinishCount() const { return static_cast<int>(m_finishButtons.size()); }
    /// The functions that give a button give null when there is none.
    FinishButton* First() const { return m_finishButtons.empty() ? nullptr : m_finishButtons.front(); }
    FinishButton* GetButton(const QString& finishId) const;
    bool HasFinish(const QString& finishId) const { return GetButton(finishId) != nullptr; }
    bool HasFinish(const Data::Finish& finish) const { return HasFinish(finish.id); }

    /// Marks the button as selected, and leaves the others as they are.
    FinishButton* ChooseFinish(const QString& finishId);
    FinishButton* ChooseFinish(const Data::Finish& finish) { return ChooseFinish(finish.id); }
    /// Selects through the group, without scrolling. A finish that is not there is logged as an error.
    void SelectFinish(const QString& finishId, bool silent);
    /// Scrolls to the finish and selects it silently. A finish that is not there is logged as an error.
    void CenterToFinish(const QString& finishId);
    void CenterToFinish(FinishButton* button, bool silent);
    /// `CenterToFinish` for the first button.
    FinishButton* ChooseDefaultFinish(bool silent);
    /// Silently chooses the first button when none is selected.
    FinishButton* GetSelectedFinishButton();

    /// What the buttons report to: each calls its handler, when there is one.
    void ChangeFinish(const QString& finishId, FinishButton* button) const;
    void RemoveFinish(const QString& finishId, FinishButton* button) const;
    void RemoveFinishButton(FinishButton* button);

    void RemovePartFromSap(const QString& text);
    void ChangeButtonTexts(bool nameAsSap, bool ignoreDescription);
    /// The button with the id of `target` shows the drawing `icon` instead of its picture.
    void OverrideIcon(const Data::ComponentDataFinish& target, const QString& icon);

private:
    void AddButton(const Data::ComponentDataFinish& finish, bool selected);
    QString FinishIds() const;

    QQmlComponent* m_finishButtonTemplate = nullptr;
    QQuickItem* m_content = nullptr;
    QQuickItem* m_scrollRect = nullptr;
    QPointer<ZelvorToggleGroup> m_toggleGroup;
    std::vector<FinishButton*> m_finishButtons;
    FinishAction m_onFinishChanged;
    FinishAction m_onFinishRemoved;
    bool m_ignoreSapId = false;
};

} // namespace Helvard::UI
