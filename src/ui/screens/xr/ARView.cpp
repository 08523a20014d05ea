/*
 * Guides the user from searching for a surface to a placed car, driven by the signals of
 * ARManager. ShowSurface switches the start button and its hint while searching, and ShowPlacement
 * swaps the search controls for those of a placed car. A press on start only asks ARManager to set
 * the car; the screen changes when OnCarSet arrives. Exits to other app states go through
 * LeaveFor.
 */
#include "ui/screens/xr/ARView.h"

#include "app/AppController.h"
#include "app/localization/LocalizationController.h"
#include "scene/ar/ARManager.h"
#include "scene/xr/XRController.h"
#include "ui/screens/design/DesignTitle.h"
#include "ui/screens/design/DesignView.h"
#include "ui/screens/design/VrButton.h"

namespace Helvard::UI {

using namespace Controllers;

void ARView::OnCreate()
{
    using Prompt = LeaveDesignViewPrompt;
    Connect(m_savingPrompt, &Prompt::OnSaveDesignPressed, this, &ARView::SharePressed);
    Connect(m_savingPrompt, &Prompt::OnChangeDesignThemePressed, this, [] { LeaveFor(StateType::ProductDesign); });
    Connect(m_savingPrompt, &Prompt::OnChangeProductPressed, this,
            [] { LeaveFor(StateType::ProductElevatorSolution); });
    Connect(m_savingPrompt, &Prompt::OnExitPressed, this, [] { LeaveFor(StateType::Home); });

    const ARManager* ar = &ARManager::Instance();
    Connect(ar, &ARManager::OnEnteredValidSurface, this, [this] { ShowSurface(true); });
    Connect(ar, &ARManager::OnExitedValidSurface, this, [this] { ShowSurface(false); });
    Connect(ar, &ARManager::OnCarSet, this, [this] { ShowPlacement(true); });
    Connect(ar, &ARManager::OnArReset, this, [this] { ShowPlacement(false); });

    Connect(&AppController::Instance(), &AppController::OnStateChange, this, [this] {
        // While the app is outside the Design state, this screen counts as covered.
        m_covered = !AppController::Instance().IsEnabledState(StateType::Design);
        emit coveredChanged();
    });
    // OnUpdate has to run each frame for the rotate button to work while it is held.
    SetUpdating(true);
}

void ARView::Initialize(Data::IDataContext& dataContext)
{
    ViewBehaviour::Initialize(dataContext);
    ShowPlacement(false);
}

void ARView::Enable(Data::IDataContext& dataContext)
{
    ViewBehaviour::Enable(dataContext);
    // Kept for SharePressed, which is called without a context and requires one, so Enable must
    // come first.
    m_dataContext = &dataContext;
    m_savingPrompt->HidePrompt();
    m_title = DesignTitle(dataContext);
    emit textsChanged();
    RefreshVrButton(*m_vrButton);
}

void ARView::OnUpdate()
{
    if (m_rotateButton->IsPressed())
        Rotate();
}

void ARView::BackButtonPressed()
{
    if (m_savingPrompt->IsActive())
        m_savingPrompt->HidePrompt();
    else
        LeaveAr();
}

void ARView::LeaveAr()
{
    XRController::Instance().SetState(StateType::XrDesign);
}

void ARView::StartButtonPress()
{
    ARManager::Instance().SetCar();
}

void ARView::Rotate()
{
    ARManager::Instance().ApplyRotation(1);
}

void ARView::OnVrPress()
{
    LeaveFor(StateType::VrEntry);
}

void ARView::SharePressed()
{
    DesignView::ChangeToDesignSave(Require(m_dataContext, "data context"));
}

/// The XR machine follows into `XrDesign` by itself.
void ARView::LeaveFor(StateType state)
{
    // AR is shut down before the app changes state, so the next screen does not start with it
    // still running.
    ARManager::Instance().DeactivateAR(false);
    AppController::Instance().SetState(state);
}

void ARView::EnableStartARButton()
{
    m_centerTooltip->SetActive(false);
    m_startButton->SetInteractable(true);
}

void ARView::DisableStartARButton()
{
    m_centerTooltip->SetActive(true);
    // Disabling leaves the button visible but dead; HideStartARButton takes it off the screen.
    m_startButton->SetInteractable(false);
}

void ARView::HideStartARButton()
{
    m_centerTooltip->SetActive(false);
    m_startButton->SetActive(false);
}

void ARView::ShowStartARButton()
{
    m_centerTooltip->SetActive(true);
    m_startButton->SetActive(true);
}

void ARView::ShowSurface(bool found)
{
    if (found)
        EnableStartARButton();
    else
        DisableStartARButton();
    m_tooltipText = Translate(found ? m_foundKey : m_searchingKey);
    emit textsChanged();
}

void ARView::ShowPlacement(bool placed)
{
    if (placed) {
        HideStartARButton();
    } else {
        ShowStartARButton();
        // Showing the button does not reset whether it can be pressed. This disables it and brings
        // back the searching text until a surface is reported again.
        ShowSurface(false);
    }
    m_bottomBar->SetActive(!placed);
    // Turning is offered for a car in tabletop mode, not at full size.
    m_rotateButton->SetActive(placed && ARManager::Instance().TabletopMode());
    DesignView::Registered().SetEditButtonActive(placed);
}

} // namespace Helvard::UI
