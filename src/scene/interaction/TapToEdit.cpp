/*
 * Turns a tap into a change of state. CheckRaycast sends the camera's ray into the stage, finds
 * the visualization object on the node it hits, and passes that object's component type to
 * OpenEditor, which settles fixed walls and blocks before OpenEditorOfType looks up the state to
 * enter. All walls share the EditWall state, so the selected component type in the DataStore tells
 * which one is being edited. CheckRaycast does not ask AcceptsTaps itself; that is left to its
 * caller.
 */
#include "scene/interaction/TapToEdit.h"

#include "app/AppController.h"
#include "app/diagnostics/DevelopmentBuildErrorScreen.h"
#include "app/views/ViewController.h"
#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/core/Log.h"
#include "platform/graphics/Stage.h"
#include "scene/camera/CameraController.h"
#include "scene/visualization/VisualizationObject.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace Helvard::TapToEdit {

using Data::DataStore;
using namespace DataConstants::ComponentType;
namespace CarType = DataConstants::CarType;
namespace Components = DataConstants::Components;

namespace {

// Looked up before WallOfType, so a type listed in both would open the editor given here. Types
// that share a state count as the same part: with COP's editor open, a tap on COP2 changes
// nothing.
const QHash<QString, StateType> EditorOfType{
    {Handrail, StateType::EditHandrail},
    {Mirror, StateType::EditMirrors},
    {InfoScreen, StateType::EditMediaScreen},
    {MediaScreen, StateType::EditMediaScreen},
    {COP, StateType::EditCopComponent},
    {COP2, StateType::EditCopComponent},
    {Skirting, StateType::EditSkirting},
    {Floor, StateType::EditFloor},
    {Ceiling, StateType::EditCeiling},
    {DoorA, StateType::EditDoor},
    {DoorC, StateType::EditDoor},
    {WallA, StateType::EditDoor},
};

// The value is the wall that gets selected, not always the one tapped: a DecoPackage or a
// GlassWallFrame leads to WallC.
const QHash<QString, QString> WallOfType{
    {WallB, WallB}, {WallC, WallC}, {WallD, WallD}, {DecoPackage, WallC}, {GlassWallFrame, WallC},
};

/// The type of what a block stands behind; empty for any other component.
QString TypeBehindBlock(const QString& component, const Data::Design& design)
{
    if (component == Components::BlockA)
        return DoorA;
    if (component == Components::BlockB)
        return WallB;
    if (component == Components::BlockC)
        return CarType::TTCTypes.contains(design.carType) ? DoorC : WallC;
    return component == Components::BlockD ? WallD : QString();
}

void EnterWallEditor(const QString& wallType)
{
    // Entering the state again shows its screen again. Left on the stack twice, it would keep the back key once closed;
    // in the history, it would take a press of the back key that leads nowhere.
    const bool again = AppController::Instance().IsEnabledState(StateType::EditWall);
    if (auto* views = UI::ViewController::Find(); views && again)
        views->DisableView(StateType::EditWall);
    // Stored before the state is set, so that a screen shown by SetState can already read the new
    // wall.
    DataStore::Instance().SetSelectedComponentType(wallType);
    AppController::Instance().SetState(StateType::EditWall, true, !again);
}

void OpenEditorOfType(const QString& type)
{
    AppController& app = AppController::Instance();
    if (const auto editor = EditorOfType.constFind(type); editor != EditorOfType.cend()) {
        // Its own part, tapped again: a history entry would only take a press of the back key.
        if (!app.IsEnabledState(*editor))
            app.SetState(*editor);
    } else if (const auto wall = WallOfType.constFind(type); wall != WallOfType.cend()) {
        // Being in EditWall is not enough to ignore a tap: with WallB selected, WallD enters the
        // state again, while WallB does nothing.
        if (!app.IsEnabledState(StateType::EditWall) || DataStore::Instance().SelectedComponentType() != *wall)
            EnterWallEditor(*wall);
    } else if (auto* screenLog = Utilities::DevelopmentBuildErrorScreen::Find()) {
        screenLog->ShowMessage(u"Tapped unmapped target "_s + type, LogLevel::Log);
    }
}

} // namespace

bool AcceptsTaps()
{
    constexpr std::array IgnoreTapSelectStates{StateType::CustomMaterialFinalizeState,
                                               StateType::CustomMaterialNamingState, StateType::VrEntry};
    return std::ranges::none_of(IgnoreTapSelectStates,
                                [](StateType state) { return AppController::Instance().IsEnabledState(state); });
}

void CheckRaycast(QPointF screenPoint, const Data::Design& design)
{
    const auto hit = Graphics::Stage::Instance().World().RayCast(
        Controllers::CameraController::Instance().GetCameraRay(screenPoint));
    const auto* object = hit ? Visualization::VisualizationObject::Of(*hit->node) : nullptr;
    if (!object)
        return;
    // Held here because the editor that opens may rebuild the car.
    const AssetDefinitions::MeshDefinitionPtr mesh = object->MeshDefinition();
    // Blocks get past this test, as their type is "-1" and not empty.
    if (mesh->ComponentType().isEmpty()) {
        Log::Info(u"Hit nothing"_s);
        return;
    }
    Log::Info(u"Hit %1 (%2)"_s.arg(mesh->ComponentType(), hit->node->Name()));
    OpenEditor(mesh->ComponentType(), mesh->Component(), design);
}

void OpenEditor(const QString& componentType, const QString& component, const Data::Design& design)
{
    const Data::ProductPtr product = DataStore::Instance().SelectedProduct();
    // Without a wall selector, every type that IsWall accepts ends here and never reaches the
    // maps; the wall selected depends on the car type alone, not on the wall tapped. With no
    // product selected, the ordinary lookup applies.
    if (product && !product->wallEditor.wallSelector && IsWall(componentType)) {
        EnterWallEditor(design.carType == CarType::Single ? WallC : WallD);
        return;
    }
    // For example, "-1" with BlockA becomes DoorA and opens EditDoor. An unknown block gives an
    // empty type, and the tap is dropped.
    const QString type = componentType == u"-1" ? TypeBehindBlock(component, design) : componentType;
    if (!type.isEmpty())
        OpenEditorOfType(type);
}

} // namespace Helvard::TapToEdit
