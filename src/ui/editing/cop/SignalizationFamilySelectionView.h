#pragma once

#include "ui/editing/common/DesignEditView.h"
#include "ui/editing/cop/CopFamilyCategoryContainer.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

#include <optional>

namespace Helvard::UI {

/// The COP families as a screen of their own, which leads to the COP editor. No state shows it at present: both
/// editors bring their own list.
class SignalizationFamilySelectionView : public DesignEditView {
    Q_OBJECT
    QML_NAMED_ELEMENT(SignalizationFamilySelectionViewBase)
    Q_PROPERTY(Helvard::UI::CopFamilyCategoryContainer* contentContainer MEMBER m_contentContainer)

public:
    using DesignEditView::DesignEditView;
    using DesignEditView::Enable;

    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override { Cancel(); }

    /// Gives the design the first variant of the marked family, unless its COP is of that family already.
    Q_INVOKABLE void Select();
    Q_INVOKABLE void Cancel();

private:
    void ChangeCopModel(const Data::CopModel& family) { m_selectedCopModel = family; }

    CopFamilyCategoryContainer* m_contentContainer = nullptr;
    ZelvorToggleGroup m_toggleGroup;
    QString m_initialFamilyId;
    std::optional<Data::CopModel> m_selectedCopModel;
};

} // namespace Helvard::UI
