/*
 * Edits the ceiling of the current design, with its finish and its light or diffuser. Enable finds
 * the design's ceiling in the product, builds the ceiling buttons, and fills the finishes and the
 * extra row from a copy pruned by the rules. Picking a ceiling runs ChangeCeiling, which puts a
 * new choice into the design and refills the same rows; the other picks edit the choice that the
 * design already holds. CheckExtraFeatures reads the choice from the design, so the design must
 * hold the ceiling before it is called.
 */
#include "ui/editing/ceiling/CeilingEditPanelView.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/ui/Items.h"
#include "platform/ui/Scrolling.h"
#include "rules/Rules.h"
#include "rules/RulesController.h"
#include "ui/editing/common/OptionLists.h"
#include "ui/toolkit/pickers/ComponentButton.h"

namespace Helvard::UI {
namespace {

using namespace OptionLists;
using DataConstants::ComponentType::Ceiling;
using DataConstants::PartType::CeilingDiffuser;
using DataConstants::PartType::CeilingLight;

// A choice without such a part gives an empty id, so callers can look the result up without a null
// check.
QString PartFinish(const Data::ComponentVisualization& choice, const QString& partType)
{
    const Data::PartPtr part = choice.TryGetPartOfType(partType);
    return part ? part->finish : QString();
}

/// The part is replaced, because a design shares its parts with the one that it was copied from.
void SetPartFinish(Data::ComponentVisualization& choice, const QString& partType, const QString& finishId)
{
    const auto part = std::ranges::find(choice.parts, partType, &Data::Part::type);
    // A choice that has no part of this type gets one, so callers need not add it first.
    if (part == choice.parts.end()) {
        choice.parts.push_back(std::make_shared<Data::Part>(partType, finishId));
    } else {
        *part = std::make_shared<Data::Part>(**part);
        (*part)->finish = finishId;
    }
}

void LogPruning(const QString& what, const Pruning& pruning)
{
    Log::Info(u"Pruned %1 %2 from ceiling: \n%3\n%4"_s.arg(pruning.Count(), what, pruning.Before(), pruning.After()));
}

} // namespace

void CeilingEditPanelView::OnCreate()
{
    m_finishContainer->Initialize([this](const QString& id, FinishButton*) { ChangeFinish(id); }, false);
    // Diffusers and lights both end in ChangePart and differ only in the part type under which the
    // id is stored.
    m_diffuserContainer->Initialize([this](const QString& id, FinishButton*) { ChangePart(CeilingDiffuser, id); },
                                    true);
    Connect(m_ledPanel, &CeilingLightPicker::LightPicked, this,
            [this](const QString& id) { ChangePart(CeilingLight, id); });
}

void CeilingEditPanelView::Enable(Data::IDataContext& dataContext)
{
    DesignEditView::Enable(dataContext);
    const Data::ComponentVisualizationPtr choice = CurrentDesign().TryGetComponentOfType(Ceiling);
    // Null in two cases: the design has no ceiling, or it names one that the product does not
    // list. Both take the early return below.
    const Data::GenericComponent* current =
        choice ? FindById(SelectedProduct().componentsData.ceilings, choice->component) : nullptr;
    // Built before the early return, so that a ceiling can be picked even when there is none to
    // highlight.
    CreateCeilingButtons(current ? current->id : QString());

    if (!current) {
        Log::Info(u"No ceiling to highlight"_s);
        m_finishContainer->SetActive(false);
        m_ledPanel->SetActive(false);
        m_diffuserContainer->SetActive(false);
        return;
    }
    const Data::GenericComponent ceiling = Pruned(*current);
    m_finishContainer->UpdateState(ceiling.finishes, &m_finishToggleGroup, choice->Finish(), false, false, true);
    // First, because the extra row takes its width from the finishes.
    const bool diffuserAdded = CheckExtraFeatures(ceiling);
    m_finishContainer->CenterToFinish(choice->Finish());
    // Otherwise the design is as it was before the panel opened, and there is nothing new for the
    // car to show.
    if (diffuserAdded)
        RebuildCar();
}

void CeilingEditPanelView::CreateCeilingButtons(const QString& currentId)
{
    // The group lets go of the old buttons before they are destroyed.
    m_toggleGroup.ClearToggles();
    DestroyAll(m_buttons);
    const Data::Product& product = SelectedProduct();
    for (const Data::GenericComponent& ceiling : product.componentsData.ceilings) {
        // This applies to the design's own ceiling too. If the rules reject it, no button is
        // marked and the list is not scrolled.
        if (!Controllers::RulesController::Instance().EvaluateCeilingValidity(ceiling.id, CurrentDesign(), product))
            continue;
        auto* button = Instantiate<ComponentButton>(m_componentButtonTemplate, m_ceilingButtonContainer);
        button->Initialize(ceiling, &m_toggleGroup, ceiling.id == currentId,
                           std::bind_front(&CeilingEditPanelView::ChangeCeiling, this), true);
        m_buttons.push_back(button);
    }

    if (const std::vector<ZelvorToggle*> marked = m_toggleGroup.ActiveToggles(); !marked.empty()) {
        // The buttons have just been created, so their x is only meaningful for scrolling once the
        // row has been laid out.
        LayOutNow(*this);
        QQuickItem& list = Require(EnclosingScrollList(*marked.front()), "list of ceilings");
        SetScrollOffset(list, marked.front()->x(), Qt::Horizontal);
    }
}

Data::GenericComponent CeilingEditPanelView::Pruned(const Data::GenericComponent& ceiling) const
{
    // Binds the data context as the first argument of a rule, which leaves a predicate that takes
    // just the id: allowedBy(rule)(id) calls rule(context, id).
    const auto allowedBy = [this](auto rule) { return std::bind_front(rule, std::cref(DataContext())); };
    // Only the copy is pruned; the catalogue's ceiling keeps its full lists, from which another
    // design may be allowed more.
    Data::GenericComponent pruned = ceiling.CreateCopy();
    LogPruning(u"finishes"_s, Prune(pruned.finishes, allowedBy(&Data::Rules::IsCeilingFinishValidForDesign)));
    if (!pruned.lights.empty())
        LogPruning(u"lights"_s, Prune(pruned.lights, allowedBy(&Data::Rules::IsLightValidForDesign)));
    return pruned;
}

// All three must hold: the market, a ceiling from the fixed list, and at least one diffuser finish
// in the product. The last one ensures that ShowDiffusers has a first diffuser to fall back on.
bool CeilingEditPanelView::HasDiffuserChoice(const Data::GenericComponent& ceiling) const
{
    const Data::Product& product = SelectedProduct();
    return product.businessSpecification.market == DataConstants::Market::SOC &&
           DataConstants::Components::DiffuserCeilings.contains(ceiling.id) && !product.DiffuserFinishes().empty();
}

bool CeilingEditPanelView::CheckExtraFeatures(const Data::GenericComponent& ceiling)
{
    Data::ComponentVisualization& choice = CeilingChoice();
    const bool diffusers = HasDiffuserChoice(ceiling);
    // Diffusers take precedence over lights. Without them, a ceiling with two lights shows the
    // picker if its choice has a part, while a ceiling with one light shows neither row, as there
    // is nothing to choose.
    const bool lights = !diffusers && ceiling.lights.size() > 1 && !choice.parts.empty();
    m_diffuserContainer->SetActive(diffusers);
    m_ledPanel->SetActive(lights);
    // The short circuit matters: ShowDiffusers can write to the design, so it must not run for a
    // ceiling without a diffuser choice.
    const bool diffuserAdded = diffusers && ShowDiffusers(choice);
    if (lights)
        m_ledPanel->Show(ceiling.lights, PartFinish(choice, CeilingLight));
    if (diffusers || lights)
        Log::Info(u"Extra features for ceiling"_s);
    return diffuserAdded;
}

bool CeilingEditPanelView::ShowDiffusers(Data::ComponentVisualization& choice)
{
    FinishContainer::Finishes diffusers;
    for (const Data::FinishPtr& finish : SelectedProduct().DiffuserFinishes())
        diffusers.push_back(Data::ComponentDataFinish::FromFinish(*finish));
    // With D1 and D2 on offer, a choice that has D2 keeps it and the result is false. A choice
    // with D9, or with no diffuser part, is given D1 and the result is true.
    const bool offered = FindById(diffusers, PartFinish(choice, CeilingDiffuser)) != nullptr;
    if (!offered)
        SetPartFinish(choice, CeilingDiffuser, FirstId(diffusers));
    m_diffuserContainer->UpdateState(diffusers);
    // Read again, because the fallback above may just have changed it.
    m_diffuserContainer->CenterToFinish(PartFinish(choice, CeilingDiffuser));
    return !offered;
}

void CeilingEditPanelView::ChangeCeiling(const Data::GenericComponent& picked)
{
    // Pruned before anything is chosen, so that the first finish and the first light are ones that
    // the rules allow.
    const Data::GenericComponent ceiling = Pruned(picked);
    const auto choice = std::make_shared<Data::ComponentVisualization>(ceiling.id, Ceiling, FirstId(ceiling.finishes));
    // A single light is stored as well, although the picker stays hidden for it. A ceiling with a
    // diffuser choice gets its part later, from CheckExtraFeatures.
    if (!HasDiffuserChoice(ceiling) && !ceiling.lights.empty())
        SetPartFinish(*choice, CeilingLight, FirstId(ceiling.lights));
    // Has to precede CheckExtraFeatures, which would otherwise read and change the choice of the
    // previous ceiling.
    CurrentDesign().ReplaceDesignComponent(CurrentDesign().TryGetComponentOfType(Ceiling), choice);

    m_finishContainer->UpdateState(ceiling, &m_finishToggleGroup, {});
    // The result can be ignored here, since the car is rebuilt below in either case.
    CheckExtraFeatures(ceiling);
    m_finishContainer->ChooseDefaultFinish(true);
    RebuildCar();
}

void CeilingEditPanelView::ChangeFinish(const QString& finishId)
{
    Log::Info(u"Ceiling finish change"_s);
    CeilingChoice().finish = finishId;
    RebuildCar();
}

void CeilingEditPanelView::ChangePart(const QString& partType, const QString& finishId)
{
    SetPartFinish(CeilingChoice(), partType, finishId);
    RebuildCar();
}

// Needs a ceiling in the design. Fetch the reference anew for each use: ChangeCeiling puts a
// different object in its place.
Data::ComponentVisualization& CeilingEditPanelView::CeilingChoice() const
{
    return Require(CurrentDesign().TryGetComponentOfType(Ceiling), "ceiling");
}

} // namespace Helvard::UI
