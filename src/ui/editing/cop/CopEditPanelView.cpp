/*
 * Runs the COP panel in which a sliding prompt offers the families. Tapping a family only records
 * it in `m_targetCopModel`; the design changes when `FamilyConfirmed` runs. Changes of family,
 * variant and finish write to the design before the car is rebuilt, and the finish list is
 * refreshed from the design after a change of family or variant.
 */
#include "ui/editing/cop/CopEditPanelView.h"

#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "ui/editing/common/OptionLists.h"

#include <cmath>

namespace Helvard::UI {
namespace {

using DataConstants::ComponentFamily::WQN660;
using DataConstants::ComponentType::COP;

// Drops the WQN660 family whole, and from the others just the variants whose id contains the swing
// substring.
void RemoveSwingPanels(CopOptions::Families& families)
{
    std::erase_if(families, [](const Data::CopModel& family) { return family.id == WQN660; });
    for (Data::CopModel& family : families) {
        std::erase_if(family.copTypes, [](const Data::GenericComponent& variant) {
            return variant.id.contains(DataConstants::Components::SwingCopSubstring);
        });
    }
}

} // namespace

void CopEditPanelView::Enable(Data::IDataContext& dataContext)
{
    CopEditView::Enable(dataContext);
    m_finishContainer->Initialize([this](const QString& finishId, FinishButton*) { ChangeFinish(finishId); }, true);
    PopulateCopFamilySelector();
    PopulateCopVariantSelector();
    // Flag and phase are reset together, so the panel opens with the prompt closed and without a
    // slide.
    m_promptOpen = false;
    m_familyPrompt->SetPhase(0);
}

void CopEditPanelView::BackButtonPressed()
{
    if (m_promptOpen)
        HideComponentFamilySelector();
    else
        CopEditView::BackButtonPressed();
}

void CopEditPanelView::PopulateCopFamilySelector()
{
    using namespace DataConstants::CarShape;
    CopOptions::Families families = CopOptions::DistinctFamilies(SelectedProduct());
    // Only a wide car keeps the swing panels.
    if (GetDesignKey(CurrentDesign()) != ShapeKey::WIDE)
        RemoveSwingPanels(families);
    m_familyPrompt->Populate(Offer(std::move(families)), [this](const Data::CopModel& family) {
        Log::Info(u"User selected "_s + family.id);
        m_targetCopModel = family;
    });
}

// The buttons come first, because `PopulateFinishes` reads the selected variant.
void CopEditPanelView::PopulateCopVariantSelector()
{
    PopulateVariantButtons();
    if (VariantCount() == 1)
        Log::Info(u"Single COP override"_s);
    PopulateFinishes();
}

void CopEditPanelView::PopulateFinishes()
{
    const QString finish = CopFinish();
    if (!SelectedVariant() || finish == DataConstants::Finish::NoFinish) {
        m_finishContainer->SetActive(false);
        return;
    }
    m_finishContainer->UpdateState(CopOptions::RemoveInvalidFinishes(*SelectedVariant(), DataContext()).finishes);
    m_finishContainer->CenterToFinish(finish);
}

void CopEditPanelView::ShowComponentFamilySelector()
{
    // Resets the target to the design's family, so a family tapped earlier but not confirmed is
    // forgotten.
    SelectCurrentCopFamily();
    MoveFamilyPrompt(true);
}

void CopEditPanelView::HideComponentFamilySelector()
{
    MoveFamilyPrompt(false);
}

void CopEditPanelView::SelectCurrentCopFamily()
{
    m_targetCopModel = SelectedFamily();
    if (m_targetCopModel)
        m_familyPrompt->MarkFamily(*m_targetCopModel);
    else
        m_familyPrompt->ClearMark();
}

// Closes the prompt in every case. Confirming the present family leaves the design alone, and so
// keeps its variant and finish, but still turns the camera to the COP.
void CopEditPanelView::FamilyConfirmed()
{
    MoveFamilyPrompt(false);
    if (!m_targetCopModel)
        return;
    Log::Info(u"Selecting "_s + m_targetCopModel->ToString());
    if (!SelectedFamily() || SelectedFamily()->id != m_targetCopModel->id)
        ChangeFamily(*m_targetCopModel);
    Log::Info(u"Confirmed new COP family "_s + m_targetCopModel->name);
    RebuildCarAndLookAt(COP);
}

void CopEditPanelView::ChangeFamily(const Data::CopModel& family)
{
    // Filtered before the first finish is taken, so the choice is one that is on offer. If the
    // filter leaves none, `finish` is a null string.
    const Data::GenericComponent variant = CopOptions::RemoveInvalidFinishes(family.copTypes.at(0), DataContext());
    const QString finish = OptionLists::FirstId(variant.finishes);
    PutIntoDesign(variant, finish);
    // This family's finish goes on wall A as well.
    if (family.id == WQN660) {
        Log::Info(u"Wall A override for WQN660"_s);
        CopOptions::SetWallAFinish(finish, CurrentDesign());
    }
    PopulateCopVariantSelector();
}

void CopEditPanelView::ChangeCop(const Data::GenericComponent& variant)
{
    const Data::GenericComponent pruned = CopOptions::RemoveInvalidFinishes(variant, DataContext());
    // With F2 on the design, F2 stays if an entry of the filtered variant lists it; otherwise the
    // first entry's id is used. The design receives the unfiltered variant.
    PutIntoDesign(variant, OptionLists::CarriedOverFinish(pruned, CopFinish()));
    PopulateFinishes();
    RebuildCarAndLookAt(COP);
}

void CopEditPanelView::ChangeFinish(const QString& finishId)
{
    CopOptions::SetCopFinish(finishId, DataContext());
    RebuildCar();
}

void CopEditPanelView::MoveFamilyPrompt(bool show)
{
    m_promptOpen = show;
    // The running slide has to stop first, or two routines would set the phase in turn.
    m_promptRoutine.Stop();
    m_promptRoutine = StartRoutine(SlidePrompt(show ? 1 : 0));
}

// Starts from the present phase, so a prompt reversed at 0.4 slides from 0.4 to 0 without a jump.
// Halfway through, at t = 0.5, it stands at 0.2. The animation time is the same however short the
// way is.
Routine CopEditPanelView::SlidePrompt(qreal end)
{
    const qreal start = m_familyPrompt->Phase();
    Log::Info(u"Moving family prompt from %1 to %2"_s.arg(start).arg(end));
    for (qreal t = 0; t < 1; t += FrameLoop::Instance().DeltaTime() / m_promptAnimationTime) {
        m_familyPrompt->SetPhase(std::lerp(start, end, t));
        co_await NextFrame{};
    }
    // The loop ends once t reaches 1 and never sets that position itself, so the exact end is set
    // here.
    m_familyPrompt->SetPhase(end);
    Log::Info(u"Ended prompt move"_s);
}

} // namespace Helvard::UI
