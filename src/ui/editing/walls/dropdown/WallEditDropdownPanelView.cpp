/*
 * Runs the dropdown wall editor: it fills the accordion from the rules, shows paneling or deco
 * packages beside it, and turns the signals of those children into changes of the design. The wall
 * is the data context's selected component type, and the paneling buttons say which of its panels
 * a pick goes to. Handlers change the design first and rebuild the car once at the end, so helpers
 * such as ApplyFinish leave the rebuild to their caller.
 */
#include "ui/editing/walls/dropdown/WallEditDropdownPanelView.h"

#include "app/AppController.h"
#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/ui/Items.h"
#include "ui/editing/common/CustomFinishRemoval.h"
#include "ui/editing/walls/WallChanges.h"
#include "ui/editing/walls/WallNavigation.h"

namespace Helvard::UI {

using DataConstants::Finish::NoFinish;
namespace WallRules = Data::UiRules::Wall;

void WallEditDropdownPanelView::OnCreate()
{
    using Self = WallEditDropdownPanelView;
    // The children are properties that are still null in the constructor, so they can be connected
    // only here.
    Connect(m_accordion, &WallFinishAccordion::FinishPicked, this, &Self::OnRegularFinishSelected);
    Connect(m_accordion, &WallFinishAccordion::RemovalRequested, this, &Self::ShowRemovePrompt);
    Connect(m_paneling, &WallPanelingButtonContainer::OnPanelingStatusChange, this, &Self::OnPanelingStatusChange);
    Connect(m_paneling, &WallPanelingButtonContainer::OnPanelSelectionChange, this, &Self::OnPanelSelectionChange);
    Connect(m_decoPackages, &DecoPanelingButtonContainer::OnDecoPackageChange, this,
            &Self::OnDecoPackageSelectionChange);
    Connect(m_finishRemovalPrompt, &GenericConfirmationPrompt::OnOption1Pressed, this, &Self::RemoveFinish);
    Connect(m_finishRemovalPrompt, &GenericConfirmationPrompt::OnOption2Pressed, this, &Self::RemoveCancel);
}

const QString& WallEditDropdownPanelView::Wall() const
{
    // Read afresh on each call, so no copy can fall behind the selection.
    return DataContext().SelectedComponentType();
}

QStringList WallEditDropdownPanelView::SelectedPanels() const
{
    return WallRules::GetPartIdsForWall(DataContext(), m_paneling->CurrentPanelSelection());
}

QString WallEditDropdownPanelView::SelectedFinish() const
{
    return WallChanges::FinishOf(CurrentDesign(), Wall(), SelectedPanels());
}

void WallEditDropdownPanelView::Enable(Data::IDataContext& dataContext)
{
    DesignEditView::Enable(dataContext);
    // This comes before the calls below, since the finish lookups and the filtering go by the
    // selected type.
    EnsureWallIsSelected(dataContext);

    PopulateDropdownElementContainer();
    m_titleText = WallTitle(WallRules::GetTargetWallTypes());
    // Assigning a MEMBER property from C++ sends no signal, so it is emitted by hand.
    emit titleTextChanged();
    ShowExtraFeature();
    AnnounceSavedFinish();

    // A wall without a finish stays that way. Going on could make FocusOnCurrentFinish apply the
    // first finish on offer, as it does for one that it cannot find.
    if (SelectedFinish() == NoFinish)
        return;
    // Both calls change the design as well as answer, so they are kept out of the condition, where
    // `||` would skip the second after a true first. One rebuild then covers both.
    const bool finishReplaced = FocusOnCurrentFinish();
    const bool listReplaced = m_extras->FocusOnCurrentExtraFinish();
    if (finishReplaced || listReplaced)
        RebuildCar();
}

void WallEditDropdownPanelView::Disable()
{
    DesignEditView::Disable();
    m_finishRemovalPrompt->HidePrompt();
    m_accordion->Clear();
}

void WallEditDropdownPanelView::OnCustomImportPressed()
{
    // The panels are stored before the state changes, while this editor's selection still stands.
    DataContext().SelectedComponentParts() = SelectedPanels();
    AppController::Instance().SetState(StateType::CustomMaterialInputChoice);
}

void WallEditDropdownPanelView::PopulateDropdownElementContainer()
{
    std::vector<Data::GenericComponent> materials = WallRules::ArrangeMaterialCategories(DataContext());
    // The empty panel list asks for the wall's own finish, whichever panels are selected. It is
    // empty when the design lacks the wall, and the filter then gets NoFinish.
    const QString current = WallChanges::FinishOf(CurrentDesign(), Wall(), {});
    for (Data::GenericComponent& material : materials)
        WallRules::FilterFinishes(DataContext(), Wall(), material, current.isEmpty() ? NoFinish : current);

    m_accordion->Populate(materials, SelectedProduct());
    // The extra rows are placed inside rows of the accordion, so the accordion has to be filled
    // first.
    m_extras->Populate(*m_accordion, DataContext());
    Log::Info(u"Created expanders for %1 materials"_s.arg(materials.size()));
}

void WallEditDropdownPanelView::ShowExtraFeature()
{
    using enum WallRules::WallExtraFeature;
    const WallRules::WallExtraFeature feature = WallRules::GetWallExtraFeature(DataContext());
    Log::Info(u"Extra feature state is "_s + WallRules::ToString(feature));

    // Paneling starts switched off. InitializePanelingOptionContainer relies on this when it
    // returns early for a wall with fewer than two editable panels.
    m_paneling->SetActive(false);
    m_paneling->SetPanelState(false, true, true);
    m_decoPackages->SetActive(feature == DecoPackage);
    if (feature == Paneling)
        InitializePanelingOptionContainer();
    else if (feature == DecoPackage)
        m_decoPackages->Initialize(SelectedProduct().componentsData.walls.decorativeGlass);
    LayOutNow(*this);
}

void WallEditDropdownPanelView::InitializePanelingOptionContainer()
{
    const int panelCount = WallRules::GetNumberOfEditablePanels(DataContext());
    if (panelCount < 2)
        return;
    m_paneling->SetActive(true);
    m_paneling->InitializeButtonChoices(WallRules::GetWallPanelOptions(DataContext()), panelCount);
    // The switch follows the design: a wall that already has parts opens as divided.
    m_paneling->SetPanelState(WallChanges::HasPanels(CurrentDesign(), Wall()), true, true);
}

bool WallEditDropdownPanelView::FocusOnCurrentFinish()
{
    QString finish = SelectedFinish();
    const bool offered = m_accordion->Find(finish) != nullptr;
    // If the design has finish X and the accordion starts with A, then A is applied and focused,
    // and the answer is true. With an empty accordion the design stays untouched and the answer is
    // false.
    if (!offered) {
        Log::Warning(u"Design finish %1 not present, using first as fallback"_s.arg(finish));
        finish = m_accordion->FirstFinish();
        if (finish.isEmpty()) {
            Log::Error(u"No finishes available to focus on!"_s);
            return false;
        }
        ApplyFinish(finish);
    }
    m_accordion->FocusOnFinish(finish);
    return !offered;
}

void WallEditDropdownPanelView::OnRegularFinishSelected(const QString& finishId)
{
    ApplyFinish(finishId);
    RebuildCar();
}

void WallEditDropdownPanelView::ApplyFinish(const QString& finishId)
{
    // An undivided pick goes to all the target walls, whereas a pick for panels goes only to the
    // selected wall.
    const QStringList walls = WallRules::GetTargetWallTypes();
    if (const WallPanelSelection selection = m_paneling->CurrentPanelSelection();
        selection == WallPanelSelection::Undivided)
        WallChanges::FinishWalls(CurrentDesign(), walls, finishId);
    else
        ApplyFinishToPanels(selection, finishId);
    // The frame depends on the glass in wall C alone, and is fitted after the new finish has been
    // written. The laminate list depends on the finishes of all the walls, so it is brought up to
    // date after every pick.
    if (walls.contains(DataConstants::ComponentType::WallC))
        m_extras->FollowBackWall();
    m_extras->UpdateExtraComponentContainer();
    Log::Info(u"Selected a finish %1 and applied to %2"_s.arg(finishId, walls.join(u", ")));
}

void WallEditDropdownPanelView::ApplyFinishToPanels(WallPanelSelection selection, const QString& finishId)
{
    const QStringList panels = WallRules::GetPartIdsForWall(DataContext(), selection);
    Log::Info(u"With selection %1 applying finish to %2"_s.arg(WallRules::ToString(selection), panels.join(u", ")));
    // ApplyFinish handles the undivided case itself, so this branch serves the switching off of
    // paneling, which concerns the selected wall only.
    if (selection == WallPanelSelection::Undivided)
        WallChanges::FinishWalls(CurrentDesign(), {Wall()}, finishId);
    else
        WallChanges::FinishPanels(CurrentDesign(), Wall(), panels, finishId);
}

void WallEditDropdownPanelView::OnPanelingStatusChange(bool on)
{
    Log::Info(u"Paneling status change to "_s + (on ? u"on"_s : u"off"_s));
    // SelectedFinish is read before the design changes. Switching on gives all the panels that
    // finish; switching off drops the panels and leaves it on the whole wall.
    ApplyFinishToPanels(on ? WallPanelSelection::All : WallPanelSelection::Undivided, SelectedFinish());
    RebuildCar();
}

void WallEditDropdownPanelView::OnPanelSelectionChange(WallPanelSelection selection)
{
    Log::Info(u"Panel selection has changed to "_s + WallRules::ToString(selection));
    const QString finish = SelectedFinish();
    // A finish that cannot be focused is only marked. No fallback is applied here, since looking
    // at another panel must not change the design.
    if (finish == NoFinish || !m_accordion->FocusOnFinish(finish))
        m_accordion->MarkFinish(finish);
}

void WallEditDropdownPanelView::OnDecoPackageSelectionChange(const Data::GenericComponent& package)
{
    WallChanges::SetDecoPackage(CurrentDesign(), package.id);
    // Refilling the accordion drops its marks, so both focus calls follow. Their answers don't
    // matter, because the new package calls for a rebuild anyway.
    PopulateDropdownElementContainer();
    FocusOnCurrentFinish();
    m_extras->FocusOnCurrentExtraFinish();
    RebuildCar();
}

void WallEditDropdownPanelView::ShowRemovePrompt(const QString& finishId, FinishButton* targetButton)
{
    m_finishRemovalPrompt->ShowPrompt();
    m_finishRemovalPrompt->SetTargetParameters(finishId, targetButton);
}

void WallEditDropdownPanelView::RemoveCancel()
{
    m_finishRemovalPrompt->HidePrompt();
}

void WallEditDropdownPanelView::RemoveFinish(const QVariant& data)
{
    RemoveCancel();
    const QString finishId = data.toString();
    DeleteCustomFinish(DataContext(), finishId);
    m_accordion->RemoveCustomFinish(finishId);
    // The finish is read again after the deletion, so the mark follows what the design holds by
    // then.
    m_accordion->MarkFinish(SelectedFinish());
    Log::Info(u"Removed "_s + finishId);
}

} // namespace Helvard::UI
