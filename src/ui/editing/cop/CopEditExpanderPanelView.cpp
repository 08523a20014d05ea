/*
 * Fills the COP panel from the selected product and the current design, and writes the user's
 * choices back. A new family or variant goes into the design first, then the finish rows are
 * rebuilt, and last the car. Rebuilding the rows can itself change the design, when its finish is
 * not among those on offer. The family card works apart from this and reports through
 * `OnSelectionConfirmed`.
 */
#include "ui/editing/cop/CopEditExpanderPanelView.h"

#include "app/localization/LocalizationController.h"
#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/ui/Items.h"
#include "scene/SceneManager.h"
#include "ui/editing/common/OptionLists.h"

namespace Helvard::UI {
namespace {

using namespace OptionLists;
using DataConstants::ExtraFeatures::EnaEmergency;

/// By their first category; those without one are under the empty id.
OrderedMap<QString, FinishContainer::Finishes> CategorizeFinishes(const FinishContainer::Finishes& finishes)
{
    // A finish in categories A and B is listed under A only. `value(0)` gives an empty string for
    // an empty list, so such a finish needs no check of its own.
    OrderedMap<QString, FinishContainer::Finishes> groups;
    for (const Data::ComponentDataFinish& finish : finishes)
        groups[finish.categories.value(0)].push_back(finish);
    return groups;
}

// An unknown category is logged and shows its id, so its row still appears.
QString CategoryName(const QString& categoryId, const Data::Product& product)
{
    if (const Data::FinishCategory* category = FindById(product.finishCategories, categoryId))
        return Translate(category->name);
    Log::Error(u"Could not find a matching category name for %1, using key"_s.arg(categoryId));
    return categoryId;
}

} // namespace

void CopEditExpanderPanelView::OnCreate()
{
    Connect(m_card, &CopFamilySelectionCard::OnSelectionConfirmed, this, &CopEditExpanderPanelView::OnFamilyConfirmed);
}

void CopEditExpanderPanelView::Enable(Data::IDataContext& dataContext)
{
    // Has to come first: the product and design read below come from the data context it receives.
    CopEditView::Enable(dataContext);
    m_card->PopulateFamilyCards(Offer(SelectedProduct().componentsData.signalization.copModels));
    PopulateVariantButtons();
    PopulateFinishContainers();
    // A design without a COP rightly has no family, so only a COP that matches none is logged.
    if (const QString cop = CopOptions::CurrentCopId(CurrentDesign());
        !SelectedFamily() && cop != DataConstants::Components::NoCop)
        Log::Error(u"Undetermined COP family for "_s + cop);

    m_card->SetState(false, SelectedFamily(), true);
    m_expanderController->CloseExpanders(true);
    ShowEmergencyOption();
}

void CopEditExpanderPanelView::BackButtonPressed()
{
    if (m_card->IsOpen())
        m_card->OnCancelPressed();
    else
        CopEditView::BackButtonPressed();
}

void CopEditExpanderPanelView::OnCopFamilyChangePressed()
{
    m_card->SetState(true, SelectedFamily(), false);
}

// Null means that nothing was chosen, and the design stays as it is. Otherwise the family's first
// variant goes in, so a family needs at least one. The variant buttons are rebuilt here because
// they belong to the family; `ChangeCop` stays within it and leaves them.
void CopEditExpanderPanelView::OnFamilyConfirmed(const Data::CopModel* family)
{
    Log::Info(u"Family selection pressed "_s + (family ? family->ToString() : QString()));
    if (!family)
        return;
    const Data::GenericComponent& variant = family->copTypes.at(0);
    PutIntoDesign(variant, FinishFor(variant));
    PopulateVariantButtons();
    ShowNewCop();
    m_expanderController->CloseExpanders(true);
}

void CopEditExpanderPanelView::ChangeCop(const Data::GenericComponent& variant)
{
    PutIntoDesign(variant, FinishFor(variant));
    ShowNewCop();
}

// With F2 on the design, a variant offering F1 and F2 keeps F2, and one offering F1 and F3 gets
// F1. A variant without finishes gives a null string. This looks at the unfiltered list;
// `PopulateFinishContainers` replaces the result if the filter drops it.
QString CopEditExpanderPanelView::FinishFor(const Data::GenericComponent& variant) const
{
    QString finish = CopFinish();
    if (!FindById(variant.finishes, finish))
        return FirstId(variant.finishes);
    Log::Info(u"Using old finish %1 since it's available in new cop"_s.arg(finish));
    return finish;
}

void CopEditExpanderPanelView::ShowNewCop()
{
    // Goes before the rebuild because it may still replace the finish.
    PopulateFinishContainers();
    // With a second COP in the design the camera stays where it is.
    if (CurrentDesign().HasComponentOfType(DataConstants::ComponentType::COP2))
        RebuildCar();
    else
        RebuildCarAndLookAt(DataConstants::ComponentType::COP);
}

void CopEditExpanderPanelView::PopulateFinishContainers()
{
    // The old buttons leave the group before their rows are destroyed.
    m_finishButtonToggleGroup.ClearToggles();
    DestroyAll(m_finishContainers);
    SetFinishText({});
    if (!SelectedVariant())
        return;

    // Filters a copy, so the selected variant keeps its full list.
    const Data::GenericComponent variant = CopOptions::RemoveInvalidFinishes(*SelectedVariant(), DataContext());
    for (const auto& [categoryId, finishes] : CategorizeFinishes(variant.finishes))
        AddFinishRow(categoryId, finishes);

    // There are three outcomes: a row has the design's finish and is centered on it; no row
    // exists, which is logged; or the finish is not on offer and the default of the first row goes
    // into the design through `ChangeFinish`.
    const QString current = CopFinish();
    const auto holder = std::ranges::find_if(m_finishContainers, [&](auto* row) { return row->HasFinish(current); });
    if (holder != m_finishContainers.end()) {
        (*holder)->CenterToFinish(current);
        SetFinishText((*holder)->GetButton(current)->Label());
    } else if (m_finishContainers.empty()) {
        Log::Error(u"No finishes passed filter for %1!"_s.arg(variant.ToString()));
    } else if (FinishButton* first = m_finishContainers.front()->ChooseDefaultFinish(false)) {
        ChangeFinish(first->Finish().id, first);
    }
}

void CopEditExpanderPanelView::AddFinishRow(const QString& categoryId, const FinishContainer::Finishes& finishes)
{
    auto* row = Instantiate<CategorizedFinishContainer>(m_finishContainerTemplate, m_finishContainerRoot);
    m_finishContainers.push_back(row);
    row->Initialize(std::bind_front(&CopEditExpanderPanelView::ChangeFinish, this), false);
    row->UpdateState(finishes, &m_finishButtonToggleGroup, {}, false, true, false);
    row->SetCategoryName(CategoryName(categoryId, SelectedProduct()));
    if (categoryId.isEmpty())
        row->RemovePartFromSap(u"MAT_D_"_s);
}

// Without a COP in the design it only logs, leaving finish, text and car unchanged. `button` must
// not be null, since its label becomes the text.
void CopEditExpanderPanelView::ChangeFinish(const QString& finishId, FinishButton* button)
{
    if (!CurrentDesign().HasComponentOfType(DataConstants::ComponentType::COP)) {
        Log::Error(u"Failed to change finish: COP not found from design! Searched for %1 had: none"_s.arg(
            Require(SelectedVariant(), "COP variant").id));
        return;
    }
    CopOptions::SetCopFinish(finishId, DataContext());
    SetFinishText(button->Label());
    RebuildCar();
}

// Writing `m_finishText` directly would not tell QML, so changes from here have to pass through
// this method.
void CopEditExpanderPanelView::SetFinishText(const QString& text)
{
    m_finishText = text;
    emit finishTextChanged();
}

// The product decides whether the option is shown, the design whether the switch is on.
void CopEditExpanderPanelView::ShowEmergencyOption()
{
    const bool offered = SelectedProduct().extraFeatures.contains(EnaEmergency);
    Log::Info(offered ? u"Ena emergency features on"_s : u"Ena emergency features off"_s);
    m_emergencyContainer->SetActive(offered);
    m_emergencySwitch->ToggleInstantly(CurrentDesign().extraFeatures.contains(EnaEmergency));
}

void CopEditExpanderPanelView::OnEmergencyOptionPressed(bool on)
{
    // The switch also reports a press that it refused.
    if (on != CurrentDesign().extraFeatures.contains(EnaEmergency))
        SceneManager::Instance().SetExtraFeature(EnaEmergency, on);
}

} // namespace Helvard::UI
