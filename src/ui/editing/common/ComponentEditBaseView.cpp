/*
 * Keeps the finish of one component type in step between the design, the buttons and the flow that
 * makes custom finishes. A pick goes through FinishSelected, which swaps a changed copy into the
 * design and then updates the scene. Deleting a custom finish works the other way round: the
 * design changes first, and the button to mark is looked up from it. Lookups go by
 * m_componentType, so a panel has to set that before using them.
 */
#include "ui/editing/common/ComponentEditBaseView.h"

#include "app/AppController.h"
#include "app/views/ViewController.h"
#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/reference/Country.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "scene/SceneManager.h"
#include "scene/ar/ARManager.h"
#include "ui/editing/common/CustomFinishRemoval.h"

namespace Helvard::UI {

void ComponentEditBaseView::OnCreate()
{
    using Prompt = GenericConfirmationPrompt;
    // A panel may come without either prompt, and is then simply not connected. The methods that
    // need one require it when they are called.
    if (m_finishRemovalPrompt) {
        Connect(m_finishRemovalPrompt, &Prompt::OnOption1Pressed, this, &ComponentEditBaseView::RemoveFinish);
        Connect(m_finishRemovalPrompt, &Prompt::OnOption2Pressed, this, &ComponentEditBaseView::RemoveCancel);
    }
    if (m_arExitPrompt)
        Connect(m_arExitPrompt, &Prompt::OnOption1Pressed, this, &ComponentEditBaseView::CustomImportPopupAccepted);
}

void ComponentEditBaseView::Enable(Data::IDataContext& dataContext)
{
    DesignEditView::Enable(dataContext);
    const std::optional<Data::Country> country = dataContext.SelectedCountry();
    // False as well when no country is selected.
    m_socorRegion = country && (country->regionCode == u"OC" || country->regionCode == u"AS");
}

void ComponentEditBaseView::Disable()
{
    DesignEditView::Disable();
    m_currentButton.clear();
    for (GenericConfirmationPrompt* prompt : {m_finishRemovalPrompt, m_arExitPrompt}) {
        if (prompt)
            prompt->HidePrompt();
    }
}

GenericConfirmationPrompt& ComponentEditBaseView::ArExitPrompt() const
{
    return Require(m_arExitPrompt, "prompt before leaving AR");
}

void ComponentEditBaseView::SetHeader(const QString& header)
{
    m_header = header;
    emit headerChanged();
}

void ComponentEditBaseView::SetCurrentButton(FinishButton* button)
{
    // Passing the current button again leaves its mark alone. Passing null unmarks the old button
    // and leaves none current.
    if (m_currentButton && m_currentButton != button)
        m_currentButton->SetIsSelected(false);
    m_currentButton = button;
}

QString ComponentEditBaseView::CurrentFinish() const
{
    return CurrentDesign().GetFinishOfComponentType(m_componentType);
}

void ComponentEditBaseView::FinishSelected(const QString& finish, FinishButton* button)
{
    Data::Design& design = CurrentDesign();
    const Data::ComponentVisualizationPtr old = design.TryGetComponentOfType(m_componentType);
    if (button == m_currentButton || !old)
        return;

    // The change is made on a copy, so anything else that holds the old component still sees its
    // old finish.
    const Data::ComponentVisualizationPtr changed = old->CreateCopy();
    changed->finish = finish;
    design.ReplaceDesignComponent(old, changed);
    SetCurrentButton(button);
    Log::Info(u"Selected finish %1 for %2"_s.arg(finish, m_componentType));
    SceneManager::Instance().UpdateState(false);
}

QString ComponentEditBaseView::BaselineFinish() const
{
    namespace Type = DataConstants::ComponentType;

    const Data::Product& product = SelectedProduct();
    const Data::Design& design = CurrentDesign();
    const Data::DesignPtr baseline = product.FindDesign(design.baselineId);
    if (!baseline) {
        Log::Error(u"Unable to find a fallback for design %1. Baseline was %2"_s.arg(design.id, design.baselineId));
        return {};
    }

    // Without a wall selector the walls are edited as one, and wall B stands for them all: for any
    // wall type the finish is then looked up on wall B's component. With a selector, each wall
    // uses its own type.
    const bool allWallsAsOne = Type::WallComponents.contains(m_componentType) && !product.wallEditor.wallSelector;
    const auto components = product.GetComponentsOfType(allWallsAsOne ? Type::WallB : m_componentType);
    // Empty both when the product has no such component and when the baseline gives it no finish.
    QString finish = components.empty() ? QString() : baseline->GetFinishOfComponent(components.front()->id);
    if (finish.isEmpty())
        Log::Error(u"Unable to find a fallback finish for design %1. Baseline was %2"_s.arg(design.id, baseline->id));
    return finish;
}

void ComponentEditBaseView::SelectDesignDefaultFinish()
{
    const QString finish = BaselineFinish();
    if (finish.isEmpty())
        return;

    FinishSelected(finish, nullptr);
    // "No finish" has no button to look for, so the first tab is opened instead.
    if (finish == DataConstants::Finish::NoFinish) {
        CategorySelected(FirstTab());
    } else if (FinishButton* button = FindButton(finish)) {
        m_finishToggleGroup.SetToggle(button, false, true);
    } else {
        Log::Error(u"Defaulting because finish wasn't found"_s);
        ShowFirstFinishOf(FirstTab());
    }
}

void ComponentEditBaseView::ImportCustomMaterialPressed()
{
    Log::Info(u"Import button pressed"_s);
    // StartCustomMaterialFlow then waits for the prompt's first option, which leads to
    // CustomImportPopupAccepted.
    if (Controllers::ARManager::Instance().ArActive() || AppController::Instance().EditorDevelopmentSetup())
        ArExitPrompt().SetActive(true);
    else
        StartCustomMaterialFlow();
}

void ComponentEditBaseView::CustomImportPopupAccepted()
{
    ArExitPrompt().HidePrompt();
    // AR is shut down before the flow changes the app's state.
    Controllers::ARManager::Instance().DeactivateAR(true);
    StartCustomMaterialFlow();
}

void ComponentEditBaseView::StartCustomMaterialFlow()
{
    // The component and its parts are stored before the state changes, so that they are in place
    // when the flow begins.
    DataContext().SetSelectedComponentType(m_componentType);
    DataContext().SelectedComponentParts() = EditedParts();
    AppController::Instance().SetState(StateType::CustomMaterialInputChoice);
}

void ComponentEditBaseView::ShowRemovePrompt(const QString& finishId, FinishButton* targetButton)
{
    Require(m_finishRemovalPrompt, "removal prompt").ShowPrompt();
    // The prompt carries the id and the button, and its first option hands them to RemoveFinish.
    m_finishRemovalPrompt->SetTargetParameters(finishId, targetButton);
}

void ComponentEditBaseView::RemoveCancel()
{
    Require(m_finishRemovalPrompt, "removal prompt").HidePrompt();
}

void ComponentEditBaseView::RemoveFinish(const QVariant& data, FinishButton* button)
{
    RemoveCancel();
    const QString finishId = data.toString();
    // Must be read before the deletion, which puts the component back to its baseline's finish. If
    // the design wears C1 and C1 is deleted, this is true, and CurrentFinish below already gives
    // the baseline's finish, whose button is marked. Deleting C2 instead only updates the page.
    const bool wasMarked = CurrentFinish() == finishId;
    DeleteCustomFinish(DataContext(), finishId);

    FinishCategoryPage& page = Require(Require(CustomTab(), "custom tab").AssociatedPage(), "custom page");
    page.RemoveFinish(finishId, button);
    page.SetSnappingTarget(0);
    if (!wasMarked)
        return;
    // The remembered pick belonged to the deleted finish, so it is dropped before another button
    // is marked.
    m_currentButton.clear();
    if (FinishButton* fallback = FindButton(CurrentFinish()))
        m_finishToggleGroup.SetToggle(fallback, true, true);
}

} // namespace Helvard::UI
