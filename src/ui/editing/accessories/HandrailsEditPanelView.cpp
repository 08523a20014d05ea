/*
 * Runs the handrail panel: switching the handrail on or off, choosing a model and choosing a
 * finish. Enable builds the buttons and takes its selection from the design, or from a fallback
 * when the design has no known handrail. The selection is kept in m_selectedHandrail and
 * m_selectedFinish, and PutHandrailIntoDesign writes both into the design. User actions therefore
 * update the selection first, then the design, and rebuild the car last.
 */
#include "ui/editing/accessories/HandrailsEditPanelView.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "platform/core/Log.h"
#include "rules/Rules.h"
#include "rules/RulesController.h"
#include "ui/editing/common/OptionLists.h"

namespace Helvard::UI {

using namespace OptionLists;
using DataConstants::ComponentType::Handrail;

void HandrailsEditPanelView::Enable(Data::IDataContext& dataContext)
{
    AccessoryEditView::Enable(dataContext);
    m_finishContainer->Initialize([this](const QString& finishId, FinishButton*) { ChangeFinish(finishId); }, false);
    // Has to come before FirstValidButton, which searches the buttons made here.
    CreateModelButtons();

    const Data::ComponentVisualizationPtr present = CurrentDesign().TryGetComponentOfType(Handrail);
    const ComponentButton* firstValid = FirstValidButton();
    ShowAccessory(present != nullptr, firstValid != nullptr);

    // A predesign may have a model that the panel does not offer. Its finish can still be changed.
    const auto& models = SelectedProduct().componentsData.accessories.handrails.models;
    // Searches the product's models and not the buttons, so a handrail whose button is hidden or
    // was never made still counts as the current one.
    if (const Data::GenericComponent* model = present ? FindById(models, present->component) : nullptr) {
        SelectModel(*model);
        SelectFinish(present->Finish());
    } else if (!m_buttons.empty()) {
        // Prepares a selection without touching the design, so that switching on has a model
        // ready. If the rules reject all models, the first button stands in, and OnSwitched looks
        // for a valid one again.
        SelectModel((firstValid ? firstValid : m_buttons.front())->Component());
        SelectFinish(FirstId(m_selectedHandrail.finishes));
    } else {
        m_finishContainer->SetActive(false);
    }
}

// Filters in two stages. A model that fails IsValidHandrail gets no button; one that fails the
// check against this design and product gets a button that is hidden. With three models, one
// failing each check, m_buttons holds two buttons and one of them is active.
void HandrailsEditPanelView::CreateModelButtons()
{
    ClearOptions();
    // Cleared together with the options, so that the list holds no buttons from an earlier call.
    m_buttons.clear();

    const Data::Product& product = SelectedProduct();
    QStringList valid;
    QStringList invalid;
    for (const Data::GenericComponent& model : product.componentsData.accessories.handrails.models) {
        if (!Data::Rules::IsValidHandrail(model.id))
            continue;
        auto* button = AddOption<ComponentButton>();
        button->Initialize(model, &OptionGroup(), false, std::bind_front(&HandrailsEditPanelView::ChangeHandrail, this),
                           true);
        // The state set here is what FirstValidButton and OnSwitched later read as the verdict of
        // the rules.
        button->SetActive(
            Controllers::RulesController::Instance().EvaluateHandrailValidity(CurrentDesign(), product, model));
        (button->IsActive() ? valid : invalid).append(model.id);
        m_buttons.push_back(button);
    }

    if (!invalid.isEmpty())
        Log::Info(u"Disabled handrails: %1 left: %2"_s.arg(invalid.join(u", "), valid.join(u", ")));
    // Also reached when the product lists no handrail models at all.
    if (valid.isEmpty())
        Log::Error(u"All handrails were pruned while handrails should be available!"_s);
}

// Finds hidden buttons too, so a caller that needs a valid model must also check IsActive. Null
// means that the model has no button.
ComponentButton* HandrailsEditPanelView::FindButton(const QString& modelId) const
{
    const auto found = std::ranges::find(m_buttons, modelId, [](auto* button) { return button->Component().id; });
    return found != m_buttons.end() ? *found : nullptr;
}

ComponentButton* HandrailsEditPanelView::FirstValidButton() const
{
    const auto found = std::ranges::find_if(m_buttons, &ComponentButton::IsActive);
    return found != m_buttons.end() ? *found : nullptr;
}

void HandrailsEditPanelView::SelectModel(const Data::GenericComponent& model)
{
    // Pruning erases finishes, so it works on a copy and the product's list stays complete.
    m_selectedHandrail = model.CreateCopy();
    RemoveInvalidFinishes(m_selectedHandrail);
    m_finishContainer->UpdateState(m_selectedHandrail.finishes);
    // A model without a button is still selected; there is just nothing to mark.
    if (ComponentButton* button = FindButton(model.id); button && !button->IsOn())
        MarkOption(*button);
}

// Changes the panel and not the design; the callers decide whether the design follows.
void HandrailsEditPanelView::SelectFinish(const QString& finishId)
{
    m_selectedFinish = finishId;
    m_finishContainer->CenterToFinish(finishId);
}

void HandrailsEditPanelView::RemoveInvalidFinishes(Data::GenericComponent& model) const
{
    const Pruning pruning = Prune(model.finishes, [&](const QString& finishId) {
        return Data::Rules::IsHandrailFinishValidForDesign(DataContext(), model.id, finishId);
    });
    Log::Info(u"Pruned %1 finishes for handrail: \n%2 -> %3"_s.arg(pruning.Count(), pruning.Before(), pruning.After()));
}

void HandrailsEditPanelView::ChangeHandrail(const Data::GenericComponent& model)
{
    SelectModel(model);
    // SelectModel comes first because the carried-over finish is worked out from the new model's
    // pruned finishes and the finish chosen before.
    SelectFinish(CarriedOverFinish(m_selectedHandrail, m_selectedFinish));
    PutHandrailIntoDesign();
    RebuildCar();
}

void HandrailsEditPanelView::ChangeFinish(const QString& finishId)
{
    // Edits the handrail already in the design, so its model and position stay as they are. The
    // design must have a handrail at this point.
    Require(CurrentDesign().TryGetComponentOfType(Handrail), "handrail").finish = finishId;
    m_selectedFinish = finishId;
    RebuildCar();
}

void HandrailsEditPanelView::OnSwitched(bool isOn)
{
    Data::Design& design = CurrentDesign();
    if (isOn) {
        // The remembered model may be one that the rules reject, or one without a button. It is
        // then replaced by the first valid model, which has to exist.
        if (const ComponentButton* button = FindButton(m_selectedHandrail.id); !button || !button->IsActive())
            SelectModel(Require(FirstValidButton(), "valid handrail").Component());
        // SelectModel does not set the finish, so it is read back from the container. With nothing
        // selected there, the finish is an empty string.
        const FinishButton* finish = m_finishContainer->GetSelectedFinishButton();
        m_selectedFinish = finish ? finish->Finish().id : QString();
        PutHandrailIntoDesign();
    } else {
        design.RemoveComponentsOfType(Handrail);
    }

    // A removed handrail cannot be looked at, so the camera turns to the wall that would carry it.
    const QString target = isOn ? Handrail : Data::Rules::GetHandrailWallComponentType(design.carShape);
    Log::Info(u"Toggled handrail, focusing on "_s + target);
    RebuildCarAndLookAt(target);
}

void HandrailsEditPanelView::PutHandrailIntoDesign() const
{
    using namespace DataConstants;
    Data::Design& design = CurrentDesign();
    // The car's shape decides the wall: WallC gives position C, and any other result gives
    // position D.
    const bool onBackWall = Data::Rules::GetHandrailWallComponentType(design.carShape) == ComponentType::WallC;
    design.ReplaceComponentsOfType(Handrail, std::make_shared<Data::ComponentVisualization>(
                                                 m_selectedHandrail.id, Handrail, m_selectedFinish,
                                                 onBackWall ? TransformPosition::C : TransformPosition::D));
}

} // namespace Helvard::UI
