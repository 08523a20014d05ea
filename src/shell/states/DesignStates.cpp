/*
 * Points the camera as the user moves between the design screen and the editors. The states work
 * on the shared scene, camera and data store, so what one of them sets stays until another changes
 * it. Enter and exit call the base class before their own work; enable and disable do not call it.
 */
#include "shell/states/DesignStates.h"

#include "content/links/DeepLinkingController.h"
#include "data/catalogue/Product.h"
#include "data/constants/ComponentTypes.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "rules/Rules.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraController.h"

namespace Helvard::States {
namespace {

namespace ComponentType = DataConstants::ComponentType;

Controllers::CameraController& Camera()
{
    return Controllers::CameraController::Instance();
}

// Needs a current design. The reference relies on the store keeping that design, so fetch it again
// after a change of design.
Data::Design& CurrentDesign()
{
    return Require(Data::DataStore::Instance().CurrentDesign(), "design");
}

// Focus and zoom are set separately on the camera, so both calls go together and with the same
// type.
void LookAt(const QString& componentType)
{
    Camera().FocusOnComponentType(componentType);
    Camera().ZoomOnComponentType(componentType);
}

void LookAtWholeCar()
{
    Camera().ResetFocus();
    Camera().ResetZoom();
}

} // namespace

// Updates the scene before the camera goes on. `OnStateExit` is the counterpart that switches the
// camera off.
void DesignState::OnStateEnter()
{
    State::OnStateEnter();
    SceneManager::Instance().UpdateState(true);
    Camera().SetCameraActive(true);
}

void DesignState::OnStateEnable()
{
    // An editor turns the camera to its part, down onto the floor or up to the ceiling: the design screen shows the
    // whole car again, turned as it first was.
    LookAtWholeCar();
    // `LookAtWholeCar` leaves the rotation alone, so the other states that use it keep the turn
    // the user gave the car.
    Camera().ResetRotation();
    // Screenshots from before an edit may no longer match the car, so each return to this state
    // drops them.
    CurrentDesign().ClearScreenshots();
    Controllers::DeepLinkingController::Instance().SetDeepLinkRequested(false);
}

void DesignState::OnStateDisable()
{
    Log::Info(u"Disabled design state"_s);
}

void DesignState::OnStateExit()
{
    State::OnStateExit();
    Camera().SetCameraActive(false);
}

// The opening animation here is paired with the closing one in `OnStateExit`, so a change to one
// needs the other.
void EditPanelState::OnStateEnter()
{
    State::OnStateEnter();
    Camera().PlayVerticalOpenAnimation();
}

void EditPanelState::OnStateEnable()
{
    LookAtWholeCar();
}

void EditPanelState::OnStateExit()
{
    State::OnStateExit();
    Camera().PlayVerticalCloseAnimation();
}

void SelectWallState::OnStateEnable()
{
    LookAtWholeCar();
}

void EditComponentState::OnStateEnter()
{
    State::OnStateEnter();
    LookAt(m_componentType);
}

void EditWallState::OnStateEnter()
{
    State::OnStateEnter();
    const Data::DataStore& data = Data::DataStore::Instance();
    // Without `wallSelector` the camera keeps the view it had. A selected product is required in
    // either case.
    if (Require(data.SelectedProduct(), "product").wallEditor.wallSelector)
        LookAt(data.SelectedComponentType());
}

void EditFloorState::OnStateEnter()
{
    // The greatest pitch by relative zoom: steep, but not so steep that the ceiling hides the back of the floor.
    static const Curve PitchOverride{{0, 55}, {1, 40}};

    State::OnStateEnter();
    // The target is the floor whatever type the state was made with, so an editor of the skirting
    // gets the same view. The limit goes from 55 at zoom 0 to 40 at zoom 1.
    Camera().FocusOnComponentType(ComponentType::Floor, false, true, PitchOverride);
    Camera().ZoomOnComponentType(ComponentType::Floor);
}

void EditCeilingState::OnStateEnter()
{
    // The greatest pitch by relative zoom.
    static const Curve PitchOverride{{0, 90}, {0.2f, 50}, {1, 30}};

    State::OnStateEnter();
    // The limit falls by 40 over the first fifth of the zoom range, from 90 to 50, and by only 20
    // over the rest.
    Camera().FocusOnComponentType(ComponentType::Ceiling, false, true, PitchOverride);
    Camera().ZoomOnComponentType(ComponentType::Ceiling);
}

void EditCopState::OnStateEnter()
{
    State::OnStateEnter();
    // A design that has a `COP2` keeps the view it had on entering.
    if (!CurrentDesign().HasComponentOfType(ComponentType::COP2))
        LookAt(ComponentType::COP);
}

void EditHandrailState::OnStateEnter()
{
    State::OnStateEnter();
    const Data::Design& design = CurrentDesign();
    // Without a handrail there is no such component to look at, so the camera takes the wall that
    // the rules give for the car shape.
    LookAt(design.HasComponentOfType(ComponentType::Handrail)
               ? ComponentType::Handrail
               : Data::Rules::GetHandrailWallComponentType(design.carShape));
}

void EditMediaScreenState::OnStateEnter()
{
    State::OnStateEnter();
    // The wall stays the target when the design has no screen. The loop does not stop at a match,
    // so the last type present wins: with the first and third present, the third.
    QString target = ComponentType::WallD;
    for (const QString& screen : ComponentType::ScreenComponentTypes) {
        if (CurrentDesign().HasComponentOfType(screen))
            target = screen;
    }
    Camera().FocusOnComponentType(target, true);
    Camera().ZoomOnComponentType(target);
}

// Opens on enable, where `EditPanelState` does so on enter.
void CustomMaterialInputChoiceState::OnStateEnable()
{
    Camera().PlayVerticalOpenAnimation();
}

} // namespace Helvard::States
