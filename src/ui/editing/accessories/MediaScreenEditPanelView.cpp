/*
 * Runs the media screen panel: whether the car has a screen, which model, and the finish of its
 * frame. Enable offers the models that suit the design and marks the present one. Choosing a model
 * replaces the screen in the design and then refreshes the finishes, while choosing a finish edits
 * the screen in place. The design itself holds the current choice; the panel remembers just its
 * first button for switching on.
 */
#include "ui/editing/accessories/MediaScreenEditPanelView.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "platform/core/Log.h"
#include "rules/RulesController.h"
#include "scene/camera/CameraController.h"
#include "ui/editing/common/OptionLists.h"

namespace Helvard::UI {

using DataConstants::Components::LintelMediaScreenComponent;
using DataConstants::Components::WQN660Swing;
using DataConstants::ComponentType::MediaScreen;

void MediaScreenEditPanelView::Enable(Data::IDataContext& dataContext)
{
    AccessoryEditView::Enable(dataContext);
    m_frameColorContainer->Initialize([this](const QString& id, FinishButton*) { OnFinishSelected(id); }, false);
    // Starts hidden, since the design may have no screen or one that is not offered.
    // UpdateFinishContainer is called further down for an offered screen.
    m_frameColorContainer->SetActive(false);
    ClearOptions();
    // Reset with the options, so that it cannot point to a button from an earlier call.
    m_firstButton = nullptr;

    const Data::ComponentVisualizationPtr present = CurrentDesign().TryGetComponentOfType(MediaScreen);
    const std::vector<Data::GenericComponent> screens = OfferedScreens();
    ShowAccessory(present != nullptr, !screens.empty());
    if (screens.empty())
        Log::Error(u"No mediascreen options left for "_s + SelectedProduct().id);

    // Points into the local list. The loop compares addresses, so it must go over this same list
    // by reference; a copied element would never match. Null matches no element and leaves all
    // buttons unmarked.
    const Data::GenericComponent* current = present ? OptionLists::FindById(screens, present->component) : nullptr;
    for (const Data::GenericComponent& screen : screens) {
        auto* button = AddOption<ComponentButton>();
        button->Initialize(screen, &OptionGroup(), &screen == current,
                           std::bind_front(&MediaScreenEditPanelView::OnMediaScreenSelected, this), false);
        if (!m_firstButton)
            m_firstButton = button;
    }
    if (current)
        UpdateFinishContainer(*current);
}

std::vector<Data::GenericComponent> MediaScreenEditPanelView::OfferedScreens() const
{
    // A copy of the product's list, so the lintel screen can be erased for this design without
    // changing the catalogue.
    auto screens = SelectedProduct().componentsData.accessories.infoAndMediaScreens.mediaScreens;
    const auto isLintel = [](const Data::GenericComponent& screen) { return screen.id == LintelMediaScreenComponent; };
    // The erasing happens inside the condition and is skipped when the design has the
    // signalization. The message is logged just when a screen was really removed.
    if (!CurrentDesign().HasComponent(WQN660Swing) && std::erase_if(screens, isLintel) > 0)
        Log::Info(u"Removed the lintel screen because the design lacks the signalization "_s + WQN660Swing);
    return screens;
}

FinishContainer::Finishes MediaScreenEditPanelView::ValidFinishes(const Data::GenericComponent& screen) const
{
    const auto& rules = Controllers::RulesController::Instance();
    FinishContainer::Finishes finishes = screen.finishes;
    std::erase_if(finishes, [&](const Data::ComponentDataFinish& finish) {
        // The rules are asked by sapId, whereas the design stores a finish by its id.
        return !rules.EvaluateScreenFinishValidity(SelectedProduct(), screen.id, finish.sapId);
    });
    return finishes;
}

Data::ComponentVisualizationPtr
MediaScreenEditPanelView::CreateMediaScreenVisual(const Data::GenericComponent& screen) const
{
    namespace Position = DataConstants::TransformPosition;
    const FinishContainer::Finishes valid = ValidFinishes(screen);
    // Prefers the first finish that the rules allow. With finishes A and B and A rejected, B is
    // taken; with both rejected, the unfiltered list is used and A is taken. A screen without
    // finishes gets an empty finish.
    const FinishContainer::Finishes& finishes = valid.empty() ? screen.finishes : valid;
    return std::make_shared<Data::ComponentVisualization>(
        screen.id, MediaScreen, finishes.empty() ? u""_s : finishes.front().id,
        screen.id == LintelMediaScreenComponent ? Position::AX : Position::D1);
}

void MediaScreenEditPanelView::UpdateFinishContainer(const Data::GenericComponent& screen)
{
    m_frameColorContainer->UpdateState(ValidFinishes(screen));
    // The finish to select is read from the design, so the screen has to be in the design before
    // this is called. With no valid finishes there is nothing to select.
    if (m_frameColorContainer->FinishCount() > 0)
        m_frameColorContainer->SelectFinish(CurrentDesign().GetFinishOfComponentType(MediaScreen), true);
}

void MediaScreenEditPanelView::OnSwitched(bool isOn)
{
    if (isOn) {
        // Switching on takes the first offered screen, not the one shown before. Without an
        // offered screen there is no button, and Require does not let the call go on.
        MarkOption(Require(m_firstButton, "media screen"));
        OnMediaScreenSelected(m_firstButton->Component());
        return;
    }
    // Clears the marked model, as no screen is left in the design.
    OptionGroup().SetAllTogglesOff(false);
    m_frameColorContainer->SetActive(false);
    CurrentDesign().RemoveComponentsOfType(MediaScreen);
    RebuildCarAndLookAt(DataConstants::ComponentType::WallD);
}

void MediaScreenEditPanelView::OnMediaScreenSelected(const Data::GenericComponent& screen)
{
    // Must precede UpdateFinishContainer, which reads the finish back from the design.
    CurrentDesign().ReplaceComponentsOfType(MediaScreen, CreateMediaScreenVisual(screen));
    UpdateFinishContainer(screen);
    // The id is copied into the callback because the screen is just a reference, which might not
    // last until the camera is moved.
    RebuildCar([id = screen.id](Controllers::CameraController& camera) {
        camera.FocusOnComponent(id, true);
        camera.ZoomOnComponent(id);
    });
}

void MediaScreenEditPanelView::OnFinishSelected(const QString& finishId)
{
    // Expects a screen in the design and changes its finish alone, so the camera is left where it
    // is.
    Require(CurrentDesign().TryGetComponentOfType(MediaScreen), "media screen").finish = finishId;
    RebuildCar();
}

} // namespace Helvard::UI
