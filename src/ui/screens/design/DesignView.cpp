/*
 * Runs the screen around the 3D car and decides how the user gets away from it. Enabling it resets
 * the prompt, title and buttons, while signals from the app and AR keep its flags current. The
 * ways out meet in the leave prompt, whose choices either save the design or release the car and
 * change state. Saving is a routine that may have to wait for the scene, so it checks afterwards
 * that the user is still where it was asked for.
 */
#include "ui/screens/design/DesignView.h"

#include "app/AppController.h"
#include "app/services/OverlayController.h"
#include "app/services/StoreReviewController.h"
#include "app/services/ToastController.h"
#include "app/states/State.h"
#include "app/views/ViewController.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "scene/SceneManager.h"
#include "scene/ar/ARManager.h"
#include "scene/materials/ReflectionController.h"
#include "scene/screenshots/ScreenshotController.h"
#include "scene/xr/XRController.h"
#include "ui/screens/design/DesignTitle.h"
#include "ui/screens/design/VrButton.h"

namespace Helvard::UI {

using namespace Controllers;

DesignView& DesignView::Registered()
{
    // The cast gives null both for a missing view and for one of another class, so `Require`
    // covers the two cases.
    return Require(qobject_cast<DesignView*>(ViewController::Instance().GetViewByStateType(StateType::Design)),
                   "design screen");
}

void DesignView::OnCreate()
{
    using Prompt = LeaveDesignViewPrompt;
    Connect(m_leavePrompt, &Prompt::OnSaveDesignPressed, this, [this] { ShareButtonPressed(); });
    Connect(m_leavePrompt, &Prompt::OnChangeDesignThemePressed, this, [] { LeaveFor(StateType::ProductDesign); });
    Connect(m_leavePrompt, &Prompt::OnChangeProductPressed, this, [] { LeaveFor(StateType::ProductElevatorSolution); });
    Connect(m_leavePrompt, &Prompt::OnExitPressed, this, [this] {
        // Emptied before it is called, so a `leave` that asks again through `AskBeforeLeaving`
        // does not have its new action wiped afterwards. It replaces `LeaveFor` entirely: the car
        // is not unloaded here and no store review is requested.
        if (const std::function<void()> leave = std::exchange(m_leave, {}))
            return leave();
        LeaveFor(StateType::Home);
    });
    Connect(&AppController::Instance(), &AppController::OnStateChange, this, [this] { FollowState(); });
    Connect(&ARManager::Instance(), &ARManager::SupportStatusChanged, this, &DesignView::ArSupportChanged);
    Connect(&ARManager::Instance(), &ARManager::OnArReset, this, &DesignView::FollowAr);
}

void DesignView::Enable(Data::IDataContext& dataContext)
{
    try {
        Show(dataContext);
    } catch (const std::exception& error) {
        Log::Error(u"Exception when trying to enable design view: "_s + QString::fromUtf8(error.what()));
        ToastController::Instance().ShowToast(MessageId::GenericError);
        AppController::Instance().SetState(StateType::ProductElevatorSolution);
        throw;
    }
}

void DesignView::Show(Data::IDataContext& dataContext)
{
    ViewBehaviour::Enable(dataContext);
    m_dataContext = &dataContext;
    m_leavePrompt->HidePrompt();
    // An action left over from an earlier prompt must not run when the user later chooses to exit.
    m_leave = {};
    m_title = DesignTitle(dataContext);
    emit titleChanged();
    SetEditButtonActive(true);
    // Relies on `DesignTitle` above, which throws when there is no current design, so this line
    // has to stay behind it.
    dataContext.CurrentDesign()->unsaved = true;
    m_arButton->SetInteractable(ARManager::Instance().ArSupported() ||
                                AppController::Instance().EditorDevelopmentSetup());
    RefreshVrButton(*m_vrButton);
}

void DesignView::FollowAr()
{
    m_inAr = ARManager::Instance().ArActive();
    emit inArChanged();
}

void DesignView::ArSupportChanged(Device::ArSessionState state)
{
    // Compares by the order of the enumerators: `Ready` and whatever is declared after it enable
    // the button.
    m_arButton->SetInteractable(state >= Device::ArSessionState::Ready);
}

void DesignView::FollowState()
{
    m_covered = !AppController::Instance().IsEnabledState(StateType::Design);
    emit coveredChanged();
}

void DesignView::BackButtonPressed()
{
    // Back toggles the prompt, and either way drops a pending action, so a later exit leads to
    // `Home`.
    m_leave = {};
    if (m_leavePrompt->IsActive())
        m_leavePrompt->HidePrompt();
    else
        m_leavePrompt->ShowPrompt();
}

void DesignView::ShowSavePrompt()
{
    m_leave = {};
    m_leavePrompt->ShowPrompt();
}

void DesignView::AskBeforeLeaving(std::function<void()> leave)
{
    const AppController& app = AppController::Instance();
    if (!app.IsStateEntered(StateType::Design) && !app.IsStateEntered(StateType::VrEntry))
        return leave();
    // From an editor, AR or the stereo viewer's start, as their own ways back to this screen go.
    XRController::Instance().SetState(StateType::XrDesign);
    m_leavePrompt->ShowPrompt();
    m_leave = std::move(leave);
}

void DesignView::ShareButtonPressed()
{
    ChangeToDesignSave(Require(m_dataContext, "data context"));
}

void DesignView::ChangeToDesignSave(Data::IDataContext& context)
{
    DesignView& view = Registered();
    // A second press during a running save is ignored, which keeps one save from photographing the
    // car while another unloads it.
    if (view.m_pendingSave.IsRunning())
        return;
    view.m_pendingSave = view.StartRoutine(SaveOnceBuilt(&context));
}

Routine DesignView::SaveOnceBuilt(Data::IDataContext* context)
{
    Log::Info(u"Taking screenshots and moving to design save view"_s);
    // The pictures must not take on the light of the user's room.
    if (ARManager::Instance().ArActive())
        ARManager::Instance().DeactivateAR(true);

    // Until the car has been built the scene still shows it as it was before the last change, and until its
    // reflection has been rendered it lacks what the reflection must not show.
    const auto carStands = [] {
        return !SceneManager::Instance().UpdatingVisualization() && !ReflectionController::Instance().IsRendering();
    };
    if (!carStands()) {
        const StateType askedIn = AppController::Instance().CurrentState().Type();
        {
            // The block ends the overlay's life as soon as the wait is over, before the state is
            // checked.
            const LoadingOverlay loading;
            co_await Until(carStands);
        }
        if (AppController::Instance().CurrentState().Type() != askedIn) {
            Log::Warning(u"Left the car before it was built, so it is not saved"_s);
            co_return;
        }
    }

    // Looked up after the wait, because the current design may have been replaced in the meantime.
    Data::Design& design = Require(context->CurrentDesign(), "current design");
    design.SetScreenshots(ScreenshotController::TakeScreenshots());
    design.unsaved = true;
    AppController::Instance().SetState(StateType::LocalDesign);
    // Comes last, since the pictures are taken from the loaded scene.
    SceneManager::Instance().Unload3DView();
}

void DesignView::LeaveFor(StateType state)
{
    SceneManager::Instance().Unload3DView();
    AppController::Instance().SetState(state);
    StoreReviewController::Instance().RequestReview();
}

} // namespace Helvard::UI
