/*
 * Keeps the COP families on offer and the selection among them, and builds the row of variant
 * buttons. Offer has to run before PopulateVariantButtons, which searches the filtered list for
 * the design's COP and copies the family it finds. The selected variant is looked up by its id in
 * that copy and both texts derive from it, so selectionChanged follows a change of either.
 */
#include "ui/editing/cop/CopEditView.h"

#include "app/localization/LocalizationController.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/reference/DataUtility.h"
#include "platform/core/Log.h"
#include "platform/ui/Items.h"
#include "ui/editing/common/OptionLists.h"
#include "ui/toolkit/pickers/ComponentButton.h"

namespace Helvard::UI {

QString CopEditView::FamilyText() const
{
    return m_family ? Translate(m_family->name) : QString();
}

QString CopEditView::VariantText() const
{
    const Data::GenericComponent* variant = SelectedVariant();
    return variant ? Translate(variant->name) : QString();
}

std::vector<CopOptions::Category> CopEditView::Offer(CopOptions::Families families)
{
    m_filteredModels = CopOptions::FilterCopModels(std::move(families), DataContext());
    return CopOptions::FindCopFamilies(m_filteredModels, SelectedProduct());
}

void CopEditView::PopulateVariantButtons()
{
    m_variantToggleGroup.ClearToggles();
    DestroyAll(m_variantButtons);
    m_variantId = CopOptions::CurrentCopId(CurrentDesign());
    m_family.reset();

    if (const Data::CopModel* family = Data::DataUtility::FindCopFamily(m_filteredModels, m_variantId)) {
        // A copy, so that the selection stays readable when a later Offer replaces the filtered
        // list.
        m_family = *family;
        for (const Data::GenericComponent& variant : family->copTypes) {
            auto* button = Instantiate<ComponentButton>(m_variantButtonTemplate, m_variantButtonContainer);
            button->Initialize(variant, &m_variantToggleGroup, variant.id == m_variantId,
                               std::bind_front(&CopEditView::ChangeCop, this), false);
            m_variantButtons.push_back(button);
        }
    } else if (m_variantId != DataConstants::Components::NoCop) {
        // Reached when the filter has dropped the design's COP, too. The row then stays empty and
        // both texts are blank.
        Log::Error(u"No COP family found for "_s + m_variantId);
    }
    emit selectionChanged();
}

void CopEditView::PutIntoDesign(const Data::GenericComponent& variant, const QString& finishId)
{
    CopOptions::ReplaceCop(variant.id, finishId, DataContext());
    // Moves the selection within the present family only. A variant of another family is not found
    // by SelectedVariant until PopulateVariantButtons has run.
    m_variantId = variant.id;
    emit selectionChanged();
}

const Data::GenericComponent* CopEditView::SelectedVariant() const
{
    return m_family ? OptionLists::FindById(m_family->copTypes, m_variantId) : nullptr;
}

QString CopEditView::CopFinish() const
{
    return CurrentDesign().GetFinishOfComponentType(DataConstants::ComponentType::COP);
}

} // namespace Helvard::UI
