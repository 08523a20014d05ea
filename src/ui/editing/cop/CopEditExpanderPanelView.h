#pragma once

#include "ui/editing/cop/CopEditView.h"
#include "ui/editing/cop/CopFamilySelectionCard.h"
#include "ui/toolkit/accordion/DropdownGroupController.h"
#include "ui/toolkit/finishes/CategorizedFinishContainer.h"
#include "ui/toolkit/toggles/GenericToggleButton.h"

namespace Helvard::UI {

/// The COP editor with an accordion of variants and finishes, and the emergency-communications option.
class CopEditExpanderPanelView : public CopEditView {
    Q_OBJECT
    QML_NAMED_ELEMENT(CopEditExpanderPanelViewBase)
    Q_PROPERTY(Helvard::UI::DropdownGroupController* expanderController MEMBER m_expanderController)
    Q_PROPERTY(Helvard::UI::CopFamilySelectionCard* copFamilySelectionCard MEMBER m_card)
    Q_PROPERTY(QQmlComponent* finishContainerTemplate MEMBER m_finishContainerTemplate)
    Q_PROPERTY(QQuickItem* finishContainerRoot MEMBER m_finishContainerRoot)
    Q_PROPERTY(Helvard::UI::Widget* emergencyContainer MEMBER m_emergencyContainer)
    Q_PROPERTY(Helvard::UI::GenericToggleButton* emergencySwitch MEMBER m_emergencySwitch)
    Q_PROPERTY(QString finishText MEMBER m_finishText NOTIFY finishTextChanged)

public:
    using CopEditView::CopEditView;
    using CopEditView::Enable;

    void Enable(Data::IDataContext& dataContext) override;
    /// Closes the family card while that is open.
    void BackButtonPressed() override;

    Q_INVOKABLE void OnCopFamilyChangePressed();
    Q_INVOKABLE void OnEmergencyOptionPressed(bool on);

signals:
    void finishTextChanged();

protected:
    void OnCreate() override;
    void ChangeCop(const Data::GenericComponent& variant) override;

private:
    void OnFamilyConfirmed(const Data::CopModel* family);
    /// The design's finish when the variant has it, else the variant's first.
    QString FinishFor(const Data::GenericComponent& variant) const;
    /// Follows a new COP with the finishes, the car and the camera.
    void ShowNewCop();

    /// Replaces a finish that is not on offer by the first that is.
    void PopulateFinishContainers();
    void AddFinishRow(const QString& categoryId, const FinishContainer::Finishes& finishes);
    void ChangeFinish(const QString& finishId, FinishButton* button);
    void SetFinishText(const QString& text);
    void ShowEmergencyOption();

    DropdownGroupController* m_expanderController = nullptr;
    CopFamilySelectionCard* m_card = nullptr;
    QQmlComponent* m_finishContainerTemplate = nullptr;
    QQuickItem* m_finishContainerRoot = nullptr;
    Widget* m_emergencyContainer = nullptr;
    GenericToggleButton* m_emergencySwitch = nullptr;
    ZelvorToggleGroup m_finishButtonToggleGroup;
    std::vector<CategorizedFinishContainer*> m_finishContainers;
    QString m_finishText;
};

} // namespace Helvard::UI
