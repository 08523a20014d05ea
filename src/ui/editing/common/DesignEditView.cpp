/*
 * Gives editing panels checked access to the data context kept by `Enable`, and to its product and
 * design. Changes are made to the design first and then shown by a scene update; camera moves wait
 * in a routine until that update is over.
 */
#include "ui/editing/common/DesignEditView.h"

#include "app/AppController.h"
#include "app/persistence/SaveController.h"
#include "app/services/ToastController.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraController.h"

namespace Helvard::UI {
namespace {

using Controllers::CameraController;

// Takes `move` by value because the routine outlives the call that started it.
Routine MoveCameraWhenBuilt(std::function<void(CameraController&)> move)
{
    co_await Until([] { return !SceneManager::Instance().UpdatingVisualization(); });
    move(CameraController::Instance());
}

} // namespace

void DesignEditView::Enable(Data::IDataContext& dataContext)
{
    ViewBehaviour::Enable(dataContext);
    m_dataContext = &dataContext;
}

void DesignEditView::BackButtonPressed()
{
    AppController::Instance().SetPreviousUserState();
}

Data::IDataContext& DesignEditView::DataContext() const
{
    return Require(m_dataContext, "data context");
}

Data::Product& DesignEditView::SelectedProduct() const
{
    return Require(DataContext().SelectedProduct(), "product");
}

Data::Design& DesignEditView::CurrentDesign() const
{
    return Require(DataContext().CurrentDesign(), "design");
}

void DesignEditView::RebuildCar()
{
    SceneManager::Instance().UpdateState(false);
}

void DesignEditView::RebuildCar(CameraMove move)
{
    // The update has to start before the routine, or the wait could end at once and the camera
    // would aim at the old car.
    RebuildCar();
    StartRoutine(MoveCameraWhenBuilt(std::move(move)));
}

void DesignEditView::RebuildCarAndLookAt(const QString& componentType)
{
    // Captured by copy, since this runs after the caller's string may be gone.
    RebuildCar([componentType](CameraController& camera) {
        camera.FocusOnComponentType(componentType);
        camera.ZoomOnComponentType(componentType);
    });
}

void DesignEditView::AnnounceSavedFinish()
{
    auto& saves = Controllers::SaveController::Instance();
    if (saves.NewCustomFinishSaved())
        Controllers::ToastController::Instance().ShowToast(MessageId::FinishSaved);
    // Cleared on each call, so one saved finish is announced once.
    saves.SetNewCustomFinishSaved(false);
}

} // namespace Helvard::UI
