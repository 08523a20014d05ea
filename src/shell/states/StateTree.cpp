/*
 * Builds the tree of states for the application machine, from the root down to the single editors.
 * Helpers add one branch each: plain states, the editors below the edit menu, and the design
 * branch that holds both the menu and the custom material steps. Adding a state returns a
 * reference to it, and that reference is how children are attached one level down.
 */
#include "shell/states/StateTree.h"

#include "data/constants/ComponentTypes.h"
#include "shell/states/DesignStates.h"
#include "shell/states/SplashState.h"
#include "shell/states/XrStates.h"

namespace Helvard::States {
namespace {

using enum StateType;

/// Adds states that do nothing but show their screen.
void AddPlain(State& parent, std::initializer_list<StateType> types)
{
    // Each type becomes a direct child of the same parent; a list passed here never nests.
    for (const StateType type : types)
        parent.Add(type);
}

void AddEditors(State& menu)
{
    namespace ComponentType = DataConstants::ComponentType;

    menu.Add<EditCeilingState>();
    // The second Add is called on the new SelectWallState, so EditWallState becomes its child and
    // not another child of the menu.
    menu.Add<SelectWallState>().Add<EditWallState>();
    menu.Add<EditComponentState>(EditDoor, ComponentType::DoorA);
    menu.Add<EditFloorState>(EditFloor);
    AddPlain(menu, {MixFloorMaterials, SelectAccessory});
    menu.Add<EditMediaScreenState>();
    menu.Add<EditHandrailState>();
    // The same class as for the floor; the state type passed in tells the two apart.
    menu.Add<EditFloorState>(EditSkirting);
    menu.Add<EditComponentState>(EditMirrors, ComponentType::Mirror);
    menu.Add<EditCopState>();
}

void AddDesign(State& root)
{
    State& design = root.Add<DesignState>();
    // The editors go below the edit panel, while the custom material states that follow are its
    // siblings below the design.
    AddEditors(design.Add<EditPanelState>());
    design.Add<CustomMaterialInputChoiceState>();
    AddPlain(design, {CustomMaterialPhotoState, CustomMaterialCroppingState, CustomMaterialMetadataState,
                      CustomMaterialFinalizeState, CustomMaterialNamingState});
}

} // namespace

std::unique_ptr<State> MakeApplicationTree()
{
    auto root = std::make_unique<RootState>();
    root->Add<SplashState>();
    AddPlain(*root, {Home, ProductGallery, DesignGallery});
    AddDesign(*root);
    // SaveDesign and ContactZelvorDesign sit below LocalDesign here, unlike ContactZelvorState,
    // which is added straight to the root.
    AddPlain(root->Add(LocalDesign), {SaveDesign, ContactZelvorDesign});
    root->Add<VREntryState>();
    AddPlain(*root, {OnboardingRole, OnboardingRegion, OnboardingCountry, OnboardingLegal, OnboardingLanguage,
                     OnboardingMarineMode});
    AddPlain(*root, {Collection, ProductElevatorSolution, ProductDesign, ProductShape, ContactZelvorState});
    AddPlain(*root, {StateType::Settings, ModeSetting, GraphicsSettings, LogViewer});
    return root;
}

} // namespace Helvard::States
