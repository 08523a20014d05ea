#pragma once

#include "ui/editing/ceiling/CeilingLightPicker.h"
#include "ui/editing/common/DesignEditView.h"
#include "ui/toolkit/finishes/FinishContainer.h"

namespace Helvard::UI {

/// Chooses the ceiling, its finish and, where it has a choice of them, its light or its diffuser.
class CeilingEditPanelView : public DesignEditView {
    Q_OBJECT
    QML_NAMED_ELEMENT(CeilingEditPanelViewBase)
    Q_PROPERTY(QQmlComponent* componentButtonTemplate MEMBER m_componentButtonTemplate)
    Q_PROPERTY(QQuickItem* ceilingButtonContainer MEMBER m_ceilingButtonContainer)
    Q_PROPERTY(Helvard::UI::FinishContainer* finishContainer MEMBER m_finishContainer)
    Q_PROPERTY(Helvard::UI::CeilingLightPicker* ledPanel MEMBER m_ledPanel)
    Q_PROPERTY(Helvard::UI::FinishContainer* diffuserContainer MEMBER m_diffuserContainer)

public:
    using DesignEditView::DesignEditView;
    using DesignEditView::Enable;

    void Enable(Data::IDataContext& dataContext) override;

protected:
    void OnCreate() override;

private:
    void CreateCeilingButtons(const QString& currentId);
    /// A copy without the finishes and lights that the rules reject.
    Data::GenericComponent Pruned(const Data::GenericComponent& ceiling) const;
    bool HasDiffuserChoice(const Data::GenericComponent& ceiling) const;
    /// Shows the lights, the diffusers or neither. True when the design was given a diffuser, which the car then lacks.
    bool CheckExtraFeatures(const Data::GenericComponent& ceiling);
    /// Gives the choice the first diffuser unless it has one that the product knows; true when it did.
    bool ShowDiffusers(Data::ComponentVisualization& choice);

    void ChangeCeiling(const Data::GenericComponent& picked);
    void ChangeFinish(const QString& finishId);
    void ChangePart(const QString& partType, const QString& finishId);
    Data::ComponentVisualization& CeilingChoice() const;

    QQmlComponent* m_componentButtonTemplate = nullptr;
    QQuickItem* m_ceilingButtonContainer = nullptr;
    FinishContainer* m_finishContainer = nullptr;
    CeilingLightPicker* m_ledPanel = nullptr;
    FinishContainer* m_diffuserContainer = nullptr;
    ZelvorToggleGroup m_toggleGroup;
    ZelvorToggleGroup m_finishToggleGroup;
    std::vector<QQuickItem*> m_buttons;
};

} // namespace Helvard::UI
