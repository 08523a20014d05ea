/*
 * Lists the allowed COP families in one container without a header, and replaces the design's COP
 * once a different family is confirmed. Enable fills the list and remembers the current family's
 * id; a pressed button only stores a copy of its family until Select acts on it.
 */
#include "ui/editing/cop/SignalizationFamilySelectionView.h"

#include "app/AppController.h"
#include "data/reference/DataUtility.h"
#include "ui/editing/common/OptionLists.h"
#include "ui/editing/cop/CopOptions.h"

namespace Helvard::UI {

void SignalizationFamilySelectionView::Enable(Data::IDataContext& dataContext)
{
    using namespace CopOptions;
    DesignEditView::Enable(dataContext);
    const Families families = FilterCopModels(DistinctFamilies(SelectedProduct()), dataContext);
    m_toggleGroup.ClearToggles();
    m_contentContainer->Initialize(families, {}, &m_toggleGroup,
                                   std::bind_front(&SignalizationFamilySelectionView::ChangeCopModel, this));

    // This points into the local list, so Select gets a copy of the id instead.
    const Data::CopModel* current = Data::DataUtility::FindCopFamily(families, CurrentCopId(CurrentDesign()));
    m_initialFamilyId = current ? current->id : QString();
    // Cleared before the current family is marked. Should marking report that family, its id
    // equals the initial one and Select changes nothing.
    m_selectedCopModel.reset();
    if (current)
        m_contentContainer->SelectCopFamily(*current);
}

void SignalizationFamilySelectionView::Select()
{
    if (m_selectedCopModel && m_selectedCopModel->id != m_initialFamilyId) {
        // The first variant exists, because FilterCopModels drops families that have none left.
        const auto variant = CopOptions::RemoveInvalidFinishes(m_selectedCopModel->copTypes.at(0), DataContext());
        CopOptions::ReplaceCop(variant.id, OptionLists::FirstId(variant.finishes), DataContext());
        RebuildCar();
    }
    AppController::Instance().ReturnTo(StateType::EditCopComponent);
}

void SignalizationFamilySelectionView::Cancel()
{
    AppController::Instance().ReturnTo(StateType::EditCopComponent);
}

} // namespace Helvard::UI
