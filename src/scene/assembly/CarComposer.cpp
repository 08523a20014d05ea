/*
 * Builds the car's mesh set in one pass over the blueprint, once the generated pieces are
 * prepared. Mirrors go in first, then the handrail and buffer rail layouts are worked out, and
 * `AddMesh` sorts each mesh by type: some go in as they are, others serve as a pattern for pieces
 * made for this design. `m_definitions` is keyed by hash, and a duplicate leads to an exception, a
 * log line or silence, depending on the kind of mesh. With a rear door, wall C, its lists, its
 * skirting and the mirrors are left out.
 */
#include "scene/assembly/CarComposer.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/ComponentVisualization.h"
#include "data/design/Design.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "rules/RulesController.h"
#include "rules/design/DesignLookups.h"
#include "scene/blueprint/Blueprint.h"
#include "scene/blueprint/MeshSelection.h"
#include "scene/pieces/BufferRailPieces.h"
#include "scene/pieces/HandrailLayout.h"
#include "scene/pieces/ListPieces.h"
#include "scene/pieces/MirrorPieces.h"
#include "scene/pieces/WallPanels.h"

#include <algorithm>

namespace Helvard {

using namespace AssetDefinitions;
using namespace Data;
namespace ComponentType = DataConstants::ComponentType;
namespace Components = DataConstants::Components;
namespace Position = DataConstants::TransformPosition;

namespace {

// The first match wins. The pointer belongs to the model, and is null when there is no such mesh.
const MeshDefinition* FindMesh(const ModelDefinition& model, const QString& type)
{
    const auto match = std::ranges::find(model.meshesToUse, type, &MeshDefinition::ComponentType);
    return match == model.meshesToUse.end() ? nullptr : match->get();
}

// The result refers into the blueprint, which therefore has to outlive the composer.
const ModelDefinition& RequireModelWith(const Blueprint& blueprint, const QString& type)
{
    for (const ModelDefinition& model : blueprint.modelDefinitions) {
        if (FindMesh(model, type))
            return model;
    }
    throw Failure(u"The blueprint has no mesh of type "_s + type);
}

} // namespace

MeshDefinitionSet CarComposer::Compose(const Blueprint& blueprint)
{
    CarComposer composer(blueprint);
    if (!composer.m_hasRearDoor) {
        composer.AddMirrors(ComponentType::DecoPackage);
        composer.AddMirrors(ComponentType::Mirror);
    }
    // `AddMesh` only reads these two layouts, so both must be ready before the loop; otherwise the
    // rail meshes would yield no pieces.
    composer.LayOutHandrails();
    composer.MeasureBufferRails();
    for (const ModelDefinition& model : blueprint.modelDefinitions) {
        for (const MeshDefinitionPtr& mesh : model.meshesToUse)
            composer.AddMesh(mesh);
    }
    // A plain return does not move a member out, so without `std::move` the whole map would be
    // copied.
    return std::move(composer.m_definitions);
}

// `m_design` has to be declared before the product and the rear door flag, which are looked up
// through it.
CarComposer::CarComposer(const Blueprint& blueprint)
    : m_design(*blueprint.design), m_product(DesignLookups::RequireProductOf(m_design)),
      m_carModel(RequireModelWith(blueprint, ComponentType::Floor)),
      m_copModel(RequireModelWith(blueprint, ComponentType::COP)), m_hasRearDoor(DesignLookups::IsThroughCar(m_design))
{
}

// The design's choice gives the component, and the product's mirror entries say where it may go.
// An entry counts when component, car shape and joins fit and its positions are empty or include
// C: one for B and C passes, one for B alone does not.
void CarComposer::AddMirrors(const QString& choiceType)
{
    const ComponentVisualizationPtr choice = m_design.TryGetComponentOfType(choiceType);
    if (!choice)
        return;
    std::vector<Mirror> mirrors;
    std::ranges::copy_if(m_product.mirrors, std::back_inserter(mirrors), [&](const Mirror& mirror) {
        return mirror.component == choice->component && mirror.carShapes.contains(m_design.carShape) &&
               (mirror.positions.isEmpty() || mirror.positions.contains(Position::C)) &&
               JoinsHold(m_design, mirror.join, {});
    });
    for (const MeshDefinitionPtr& plane : CreateMirrorDefinitions(choice, mirrors)) {
        if (!TryAdd(plane))
            Log::Error(u"Already contained mirror hash %1"_s.arg(plane->Hash()));
    }
}

void CarComposer::LayOutHandrails()
{
    if (const ComponentVisualizationPtr handrail = m_design.TryGetComponentOfType(ComponentType::Handrail))
        m_handrailPieces = DefineHandrailPieces(m_product, m_design, *handrail);

    // Only these two horizontal COPs add handrail pieces. They join the same list, where
    // `componentType` keeps them apart.
    const ComponentVisualizationPtr cop = m_design.TryGetComponentOfType(ComponentType::HorizontalCOP);
    if (cop && (cop->component == Components::WQPH40 || cop->component == Components::WQPH70))
        std::ranges::move(DefineHandrailPieces(m_product, m_design, *cop), std::back_inserter(m_handrailPieces));
}

void CarComposer::MeasureBufferRails()
{
    const ComponentVisualizationPtr rail = m_design.TryGetComponentOfType(ComponentType::BufferRail);
    if (!rail)
        return;
    static const OrderedMap<QString, QString> wallTypes{
        {Position::B, ComponentType::WallB}, {Position::C, ComponentType::WallC}, {Position::D, ComponentType::WallD}};
    // A position other than B, C or D gets no entry, and so no rail. Each call is given all
    // positions of the rail, not just its own wall.
    for (const QString& wall : rail->positions) {
        if (const QString* type = wallTypes.Find(wall))
            m_bufferRailRuns[wall] = Controllers::RulesController::Instance().GetBufferRailLengths(
                m_design, m_product, *type, rail->positions);
    }
}

void CarComposer::AddMesh(const MeshDefinitionPtr& mesh)
{
    const QString& type = mesh->ComponentType();
    const bool isGap = mesh->Component() == Components::Gap;
    if (type == ComponentType::WallC && m_hasRearDoor)
        return;

    if (type == ComponentType::Handrail) {
        AddHandrailPieces(*mesh);
    } else if (type == ComponentType::HorizontalCOP && !mesh->Piece().isEmpty()) {
        Log::Info(u"Horizontal handrail "_s + mesh->Piece());
        AddHandrailPieces(*mesh);
    } else if (ComponentType::DoorComponentTypes.contains(type)) {
        AddDoor(*mesh);
    } else if (type == ComponentType::Skirting) {
        if (!m_hasRearDoor || mesh->HideGroup() != DataConstants::HideGroup::C)
            AddOrThrow(mesh);
    } else if (ComponentType::IsWall(type) && type != ComponentType::WallA) {
        // Wall A is not cut into panels. Unless it is a gap it ends up in `AddOrWarn`, where a
        // duplicate is only logged.
        AddWall(mesh);
    } else if (type == ComponentType::BufferRail) {
        AddBufferRailPieces(*mesh);
    } else if (type != ComponentType::LaminateList && !isGap) {
        AddOrWarn(mesh);
    }

    // Not an else: a gap is known by its component, so a branch above may have added it for its
    // type, and it still serves as the base for lists.
    if (type == ComponentType::LaminateList || isGap)
        AddLists(*mesh);
}

void CarComposer::AddHandrailPieces(const MeshDefinition& mesh)
{
    // A handrail and a horizontal COP may both be in the car, and their models have pieces of the same names.
    for (const HandrailPiece& piece : m_handrailPieces) {
        if (piece.piece != mesh.Piece() || piece.componentType != mesh.ComponentType())
            continue;
        const MeshDefinitionPtr definition = mesh.CreateForHandrailPiece(piece);
        if (!TryAdd(definition))
            Log::Error(u"Duplicate handrail definition %1, skipping"_s.arg(definition->ToString()));
    }
}

// Every door type but `DoorA` gets hide group C. Type and hide group are set before `AddOrThrow`,
// which takes the hash.
void CarComposer::AddDoor(const MeshDefinition& mesh)
{
    const MeshDefinitionPtr door = mesh.CreateCopy();
    door->mesh->componentType = QStringList{mesh.ComponentType()};
    door->SetHideGroupOverride(mesh.ComponentType() == ComponentType::DoorA ? DataConstants::HideGroup::A
                                                                            : DataConstants::HideGroup::C);
    AddOrThrow(door);
}

// A wall with parts is replaced by its panels and does not go in itself.
void CarComposer::AddWall(const MeshDefinitionPtr& wall)
{
    if (wall->partDefinitions.empty()) {
        AddOrThrow(wall);
        return;
    }
    for (const MeshDefinitionPtr& panel : CreateWallPanels(wall, m_design))
        AddOrThrow(panel);
}

void CarComposer::AddBufferRailPieces(const MeshDefinition& mesh)
{
    for (const auto& [wall, runs] : m_bufferRailRuns) {
        for (const RailData& run : runs) {
            // A body gives one piece a run, an end piece two. One run on B and two on D make three
            // centres, three starts and three ends.
            if (mesh.Piece() == DataConstants::Piece::BODY) {
                AddOrThrow(CreateBufferRailPiece(m_design, mesh, wall, ScenePiece::BufferRailCenter, run));
            } else if (mesh.Piece() == DataConstants::Piece::ENDPIECE) {
                AddOrThrow(CreateBufferRailPiece(m_design, mesh, wall, ScenePiece::BufferRailStart, run));
                AddOrThrow(CreateBufferRailPiece(m_design, mesh, wall, ScenePiece::BufferRailEnd, run));
            } else {
                Log::Error(u"Unknown buffer rail piece piece named "_s + mesh.Piece());
            }
        }
    }
}

void CarComposer::AddLists(const MeshDefinition& listBase)
{
    for (const QString& type :
         {ComponentType::WallA, ComponentType::WallB, ComponentType::WallC, ComponentType::WallD}) {
        const MeshDefinition* wall = FindMesh(m_carModel, type);
        if (!wall || (type == ComponentType::WallC && m_hasRearDoor))
            continue;
        // `front` exists, since the constructor found a COP mesh in this model. A list whose hash
        // is taken is dropped without a log line.
        for (const MeshDefinitionPtr& list :
             CreateListDefinitions(listBase, *wall, *m_copModel.meshesToUse.front(), m_design, false))
            TryAdd(list);
    }
}

bool CarComposer::TryAdd(const MeshDefinitionPtr& mesh)
{
    // The key is the hash at this moment, so a definition has to be complete before it is added.
    return m_definitions.TryAdd(mesh->Hash(), mesh);
}

void CarComposer::AddOrWarn(const MeshDefinitionPtr& mesh)
{
    if (!TryAdd(mesh))
        Log::Warning(u"Hit duplicate cd hash for "_s + mesh->Name());
}

void CarComposer::AddOrThrow(const MeshDefinitionPtr& mesh)
{
    if (!TryAdd(mesh))
        throw Failure(u"The car already has the mesh "_s + mesh->Id());
}

} // namespace Helvard
