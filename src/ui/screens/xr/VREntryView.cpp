/*
 * Connects the leave prompt to its three destinations and moves between this screen, AR or the 3D
 * view, and the stereo mode. Each call of `Enable` replaces the stored data context and resets the
 * prompt, the AR button and the header to match it.
 */
#include "ui/screens/xr/VREntryView.h"

#include "app/AppController.h"
#include "app/views/ViewController.h"
#include "scene/ar/ARManager.h"
#include "scene/vr/VRManager.h"
#include "scene/xr/XRController.h"
#include "ui/screens/design/DesignTitle.h"
#include "ui/screens/design/DesignView.h"

namespace Helvard::UI {

using namespace Controllers;

void VREntryView::OnCreate()
{
    using Prompt = LeaveDesignViewPrompt;
    // `m_dataContext` is read when the button is pressed, not when the connection is made, so
    // saving uses the context of the latest `Enable`.
    Connect(m_savingPrompt, &Prompt::OnSaveDesignPressed, this,
            [this] { DesignView::ChangeToDesignSave(Require(m_dataContext, "data context")); });
    Connect(m_savingPrompt, &Prompt::OnChangeDesignThemePressed, this,
            [] { AppController::Instance().SetState(StateType::ProductDesign); });
    Connect(m_savingPrompt, &Prompt::OnExitPressed, this, [] { AppController::Instance().SetState(StateType::Home); });
}

void VREntryView::Enable(Data::IDataContext& dataContext)
{
    ViewBehaviour::Enable(dataContext);
    m_dataContext = &dataContext;
    m_savingPrompt->HidePrompt();
    m_arButton->SetInteractable(ARManager::Instance().ArSupported());
    m_headerText = DesignTitle(dataContext);
    emit headerTextChanged();
}

void VREntryView::BackButtonPressed()
{
    // An open prompt takes the back key for itself, so leaving the screen then needs a second
    // press.
    if (m_savingPrompt->IsActive())
        m_savingPrompt->HidePrompt();
    else
        XRController::Instance().SetState(ARManager::Instance().ArSupported() ? StateType::ArMain
                                                                              : StateType::XrDesign);
}

void VREntryView::StartButtonPress()
{
    VRManager::Instance().ActivateVR();
    ViewController::Instance().DisableView(StateType::VrEntry);
}

} // namespace Helvard::UI
