#pragma once

#include "ui/editing/common/ComponentEditBaseView.h"

namespace Helvard::UI {

/// Chooses the floor from the product's materials and the user's own finishes, and leads to the floor mixer.
class FloorEditPanelView : public ComponentEditBaseView {
    Q_OBJECT
    QML_NAMED_ELEMENT(FloorEditPanelViewBase)
    Q_PROPERTY(QQmlComponent* footerMixingButtonTemplate MEMBER m_footerMixingButtonTemplate)

public:
    using ComponentEditBaseView::ComponentEditBaseView;
    using ComponentEditBaseView::Enable;

    void Enable(Data::IDataContext& dataContext) override;
    Tabs AllTabs() const override;

    Q_INVOKABLE void OpenMixer();

private:
    void RemoveOldTabs();
    void OfferMixer(const FinishCategoryPage& page);
    void FallBackToAnOfferedFinish();

    QQmlComponent* m_footerMixingButtonTemplate = nullptr;
    QPointer<MaterialTypeTab> m_zelvorMaterialsTab;
};

} // namespace Helvard::UI
