/*
 * Turns one model into the list of meshes to draw. For each mesh, `SelectMesh` says whether it is
 * shown, `ChoicesToShow` how many copies there are and for which choices, and
 * `CreateMeshDefinition` joins materials, placement and choice into one definition. A second pass
 * adds the general meshes, but only if the first found something to show. Rear doors are moved on
 * the shared mesh records themselves, before their definitions are made, so the model passed in
 * does not stay as it was.
 */
#include "scene/blueprint/ModelDefinitionBuilder.h"

#include "data/constants/DataConstants.h"
#include "data/design/ComponentVisualization.h"
#include "data/design/Design.h"
#include "data/models/Model.h"
#include "platform/core/Log.h"
#include "rules/Rules.h"
#include "scene/blueprint/MeshMaterialResolver.h"
#include "scene/blueprint/MeshSelection.h"

namespace Helvard {

using namespace AssetDefinitions;
using namespace Data;
namespace ComponentType = DataConstants::ComponentType;

namespace {

// Gives the definition a choice even if the mesh belongs to none. The text -1 stands for a missing
// type and for the finish.
ComponentVisualizationPtr PlaceholderChoice(const Mesh& mesh)
{
    const QString none = u"-1"_s;
    return std::make_shared<ComponentVisualization>(mesh.place.isEmpty() ? mesh.component.value(0) : u"placed"_s,
                                                    mesh.componentType.value(0, none), none);
}

// The positions of rails and glass walls name whole walls, and a socket places what hangs on it.
bool TakesPlacementRule(const Mesh& mesh, const ComponentVisualization& choice)
{
    const QString& type = choice.componentType;
    return !choice.positions.isEmpty() && mesh.place.isEmpty() && type != ComponentType::Handrail &&
           type != ComponentType::BufferRail && type != ComponentType::ScenicCarElement;
}

MeshDefinitionPtr CreateMeshDefinition(const MeshPtr& mesh, ComponentVisualizationPtr choice, const Design& design,
                                       MeshMaterialResolver& resolver)
{
    // Comes before the placeholder is made: the resolver must still see null here, or it would
    // look up the placeholder's finish as if it were a real one.
    MeshMaterialResolver::Look look = resolver.Resolve(*mesh, choice.get());
    if (!choice)
        choice = PlaceholderChoice(*mesh);
    TransformationPtr placement =
        TakesPlacementRule(*mesh, *choice) ? Rules::GetTransformation(*choice, design) : nullptr;
    // A refused placement gives a null definition, which the caller must leave out. A null
    // placement is no refusal.
    if (placement && placement->refused) {
        Log::Error(u"Not showing %1: its placement %2 was refused"_s.arg(mesh->ToString(), placement->id));
        return nullptr;
    }
    auto definition = std::make_shared<MeshDefinition>(std::move(choice), mesh, std::move(placement),
                                                       std::move(look.materials), std::move(look.parts));
    definition->origin = u"Regular mesh add"_s;
    return definition;
}

/// One choice for each copy of the mesh to show; a null choice stands for a mesh that belongs to none.
/// Empty for a socket part that nothing can carry.
Design::Choices ChoicesToShow(const Mesh& mesh, const MeshSelection& selection, const Product& product)
{
    // A mesh that two choices name yields two copies. Without matches there is still one entry,
    // which may be null, so meshes that any car has are shown once.
    if (selection.choice || mesh.place.isEmpty())
        return selection.matches.empty() ? Design::Choices{selection.choice} : selection.matches;
    if (selection.matches.empty())
        return {};
    // What hangs on a socket is made once, for the first match, however many there are.
    return {CreateSocketChoice(mesh, *selection.matches.front(), product)};
}

// Sets position and rotation outright instead of adding to them, so building the same model again
// does not push the door further. With a scene depth of 1.5, z becomes -1.512, or -1.482 in the
// homelift.
void MoveBehindBackWall(Mesh& door, const Design& design)
{
    constexpr float WallClearance = 0.012F;
    constexpr float HomeliftRecess = 0.03F;
    const auto& shape = DataConstants::CarShape::GetShape(design.carShape);
    const bool isHomelift = shape.shapeKey == DataConstants::CarShape::ShapeKey::HOMELIFT_9_12_24;
    door.SetScenePosition(QVector3D(0, 0, -(shape.sceneSize.z() + WallClearance) + (isHomelift ? HomeliftRecess : 0)));
    door.SetSceneRotation(QQuaternion::fromAxisAndAngle(1, 0, 0, 90));
}

} // namespace

ModelDefinition BuildModelDefinition(const Model& model, const Product& product, const Design& design,
                                     MeshMaterialResolver& resolver)
{
    ModelDefinition definition{model.id, model.file.url, {}};
    for (const MeshPtr& mesh : model.meshes) {
        const std::optional<MeshSelection> selection = SelectMesh(model, *mesh, product, design);
        if (!selection)
            continue;
        const Design::Choices choices = ChoicesToShow(*mesh, *selection, product);
        if (choices.empty()) {
            Log::Error(u"Could not find socket match for "_s + mesh->ToString());
            break;
        }
        if (mesh->componentType.contains(ComponentType::DoorC))
            MoveBehindBackWall(*mesh, design);
        for (const ComponentVisualizationPtr& choice : choices) {
            // Null for a refused placement; the other copies of the mesh are still added.
            if (MeshDefinitionPtr meshDefinition = CreateMeshDefinition(mesh, choice, design, resolver))
                definition.meshesToUse.push_back(std::move(meshDefinition));
        }
    }
    // General meshes only accompany others, so a model with nothing to show stays empty.
    if (definition.meshesToUse.empty())
        return definition;

    for (const MeshPtr& mesh : model.meshes) {
        if (!mesh->component.contains(DataConstants::GeneralComponent))
            continue;
        // The null choice leaves these meshes without a finish or parts from the design.
        definition.meshesToUse.push_back(CreateMeshDefinition(mesh, nullptr, design, resolver));
        Log::Info(u"Added general component mesh "_s + mesh->id);
    }
    return definition;
}

} // namespace Helvard
