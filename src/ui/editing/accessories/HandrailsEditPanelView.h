#pragma once

#include "ui/editing/common/AccessoryEditView.h"
#include "ui/toolkit/finishes/FinishContainer.h"
#include "ui/toolkit/pickers/ComponentButton.h"

namespace Helvard::UI {

/// Chooses whether the car has a handrail, its model and its finish. The wall follows from the car's shape.
class HandrailsEditPanelView : public AccessoryEditView {
    Q_OBJECT
    QML_NAMED_ELEMENT(HandrailsEditPanelViewBase)
    Q_PROPERTY(Helvard::UI::FinishContainer* finishContainer MEMBER m_finishContainer)

public:
    using AccessoryEditView::AccessoryEditView;
    using AccessoryEditView::Enable;

    void Enable(Data::IDataContext& dataContext) override;

protected:
    void OnSwitched(bool isOn) override;

private:
    void CreateModelButtons();
    ComponentButton* FindButton(const QString& modelId) const;
    /// Null when the rules allow none.
    ComponentButton* FirstValidButton() const;
    /// Marks the model and offers those of its finishes that the rules allow.
    void SelectModel(const Data::GenericComponent& model);
    void SelectFinish(const QString& finishId);
    void RemoveInvalidFinishes(Data::GenericComponent& model) const;

    void ChangeHandrail(const Data::GenericComponent& model);
    void ChangeFinish(const QString& finishId);
    void PutHandrailIntoDesign() const;

    FinishContainer* m_finishContainer = nullptr;
    /// The button of a model that the rules reject is hidden.
    std::vector<ComponentButton*> m_buttons;
    /// Without the finishes that the rules reject.
    Data::GenericComponent m_selectedHandrail;
    QString m_selectedFinish;
};

} // namespace Helvard::UI
