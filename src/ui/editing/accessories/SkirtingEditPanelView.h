#pragma once

#include "ui/editing/common/AccessoryEditView.h"
#include "ui/toolkit/pickers/SkirtingToggle.h"

namespace Helvard::UI {

/// Chooses the finish of the skirting and, unless it is mandatory, whether the car has one.
class SkirtingEditPanelView : public AccessoryEditView {
    Q_OBJECT
    QML_NAMED_ELEMENT(SkirtingEditPanelViewBase)

public:
    using AccessoryEditView::AccessoryEditView;
    using AccessoryEditView::Enable;

    void Enable(Data::IDataContext& dataContext) override;

protected:
    void OnCreate() override;
    void OnSwitched(bool isOn) override;

private:
    /// One for each finish that the rules allow and that the product has a picture of.
    std::vector<SkirtingToggle*> CreateToggles();
    void RemoveInvalidFinishes(std::vector<Data::ComponentDataFinish>& finishes) const;
    bool IsMandatory() const;
    void OnSkirtingChanged(ZelvorToggle* toggle);

    /// Null when the product has none; the panel then has no options.
    Data::ComponentPtr m_skirtingComponent;
    /// The finish whose toggle is on.
    QString m_selectedFinish;
};

} // namespace Helvard::UI
