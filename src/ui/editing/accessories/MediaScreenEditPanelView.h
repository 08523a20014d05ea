#pragma once

#include "ui/editing/common/AccessoryEditView.h"
#include "ui/toolkit/finishes/FinishContainer.h"
#include "ui/toolkit/pickers/ComponentButton.h"

namespace Helvard::UI {

/// Chooses whether the car has a media screen, its model and the colour of its frame.
class MediaScreenEditPanelView : public AccessoryEditView {
    Q_OBJECT
    QML_NAMED_ELEMENT(MediaScreenEditPanelViewBase)
    Q_PROPERTY(Helvard::UI::FinishContainer* frameColorContainer MEMBER m_frameColorContainer)

public:
    using AccessoryEditView::AccessoryEditView;
    using AccessoryEditView::Enable;

    void Enable(Data::IDataContext& dataContext) override;

protected:
    void OnSwitched(bool isOn) override;

private:
    std::vector<Data::GenericComponent> OfferedScreens() const;
    FinishContainer::Finishes ValidFinishes(const Data::GenericComponent& screen) const;
    Data::ComponentVisualizationPtr CreateMediaScreenVisual(const Data::GenericComponent& screen) const;
    /// For the screen that the design has.
    void UpdateFinishContainer(const Data::GenericComponent& screen);

    void OnMediaScreenSelected(const Data::GenericComponent& screen);
    void OnFinishSelected(const QString& finishId);

    FinishContainer* m_frameColorContainer = nullptr;
    ComponentButton* m_firstButton = nullptr;
};

} // namespace Helvard::UI
