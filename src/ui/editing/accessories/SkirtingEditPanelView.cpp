/*
 * Adds, removes and refinishes the skirting of the current design. Enable reads the product and
 * the design, has CreateToggles fill the option group, sets the switch and marks one option. After
 * that, events from the group reach OnSkirtingChanged and moves of the switch reach OnSwitched;
 * both edit the design and then rebuild the car. They share m_selectedFinish, which Enable and
 * OnSkirtingChanged write and OnSwitched reads.
 */
#include "ui/editing/accessories/SkirtingEditPanelView.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "rules/Rules.h"
#include "rules/RulesController.h"
#include "ui/editing/common/OptionLists.h"

namespace Helvard::UI {

using DataConstants::ComponentType::Skirting;

void SkirtingEditPanelView::OnCreate()
{
    // The base connects the switch; without this call OnSwitched would not run.
    AccessoryEditView::OnCreate();
    Connect(&OptionGroup(), &ZelvorToggleGroup::OnActiveToggleChanged, this, &SkirtingEditPanelView::OnSkirtingChanged);
}

void SkirtingEditPanelView::Enable(Data::IDataContext& dataContext)
{
    AccessoryEditView::Enable(dataContext);
    const std::vector<Data::ComponentPtr> skirtings = SelectedProduct().GetComponentsOfType(Skirting);
    m_skirtingComponent = skirtings.empty() ? nullptr : skirtings.front();

    const Data::ComponentVisualizationPtr present = CurrentDesign().TryGetComponentOfType(Skirting);
    const std::vector<SkirtingToggle*> toggles = CreateToggles();
    ShowAccessory(present != nullptr, !toggles.empty());

    const bool mandatory = IsMandatory();
    if (mandatory)
        Log::Warning(u"Skirting is mandatory for "_s + SelectedProduct().ToString());
    Switch().SetActive(!mandatory);

    // Past this point front() needs at least one toggle. Without options the base does not pass on
    // a switch to on, so an old m_selectedFinish is not used.
    if (toggles.empty())
        return;
    // With options A, B and C, a design that wears B gets B marked. With no skirting in the design
    // nothing matches, so A is marked and becomes the finish that switching on adds.
    const auto target = std::ranges::find_if(toggles, [&](const SkirtingToggle* toggle) {
        return present && toggle->SkirtingFinish().id == present->Finish();
    });
    SkirtingToggle& marked = target != toggles.end() ? **target : *toggles.front();
    m_selectedFinish = marked.SkirtingFinish().id;
    MarkOption(marked);
}

std::vector<SkirtingToggle*> SkirtingEditPanelView::CreateToggles()
{
    // Comes before the early return, so that the options of an earlier product go even when this
    // one has no skirting.
    ClearOptions();
    if (!m_skirtingComponent)
        return {};
    Log::Info(u"Valid skirting is "_s + m_skirtingComponent->ToString());

    const Data::Product& product = SelectedProduct();
    // A copy, because pruning erases entries and the catalogue has to keep them.
    std::vector<Data::ComponentDataFinish> entries = product.componentsData.accessories.skirtings.finishes;
    RemoveInvalidFinishes(entries);

    std::vector<SkirtingToggle*> toggles;
    for (const Data::ComponentDataFinish& entry : entries) {
        // Pictures are filed under both ids: component "S1" with finish "F2" is looked up as
        // "S1_F2".
        const Data::FinishPtr pictured = product.FindFinish(m_skirtingComponent->id + u'_' + entry.id);
        if (!pictured)
            continue;
        auto* toggle = AddOption<SkirtingToggle>();
        toggle->Initialize(entry, pictured->image.url);
        toggle->SetToggleGroup(&OptionGroup());
        toggles.push_back(toggle);
    }
    return toggles;
}

void SkirtingEditPanelView::RemoveInvalidFinishes(std::vector<Data::ComponentDataFinish>& finishes) const
{
    const OptionLists::Pruning pruning = OptionLists::Prune(finishes, [&](const QString& finishId) {
        return Data::Rules::IsSkirtingFinishValidForDesign(DataContext(), finishId);
    });
    Log::Info(u"Pruned %1 finishes for skirting: %2"_s.arg(pruning.Count(), pruning.Removed()));
}

bool SkirtingEditPanelView::IsMandatory() const
{
    const Data::Product& product = SelectedProduct();
    const auto accessories = Controllers::RulesController::Instance().EvaluateAccessories(CurrentDesign(), product);
    // Either source is enough: a feature of the product itself, or the rules evaluated for the
    // current design.
    return product.extraFeatures.contains(DataConstants::ExtraFeatures::SkirtingMandatory) ||
           accessories.mandatoryAccessories.contains(Skirting);
}

void SkirtingEditPanelView::OnSkirtingChanged(ZelvorToggle* toggle)
{
    m_selectedFinish = Require(qobject_cast<SkirtingToggle*>(toggle), "skirting toggle").SkirtingFinish().id;
    // The finish goes into the design and into m_selectedFinish, so switching the skirting off and
    // on again brings back the last pick.
    Require(CurrentDesign().TryGetComponentOfType(Skirting), "skirting").finish = m_selectedFinish;
    Log::Info(u"Changed skirting component"_s);
    RebuildCar();
}

void SkirtingEditPanelView::OnSwitched(bool isOn)
{
    Data::Design& design = CurrentDesign();
    // Removal comes first in both directions, so switching on cannot leave two skirtings in the
    // design.
    design.RemoveComponentsOfType(Skirting);
    if (isOn) {
        const QString& id = Require(m_skirtingComponent, "skirting component").id;
        design.AddComponent(std::make_shared<Data::ComponentVisualization>(id, Skirting, m_selectedFinish), true);
    }
    RebuildCar();
}

} // namespace Helvard::UI
