/*
 * Filters a model's meshes against a design and pairs each accepted mesh with the choices it is
 * shown for. `SelectMesh` runs the checks in order: the car's tags and shape, the type of the
 * mesh's own choice, then a rule that depends on the kind of mesh. Only the last of these fills
 * the matches, so they stay empty for gaps, occlusion boxes and block components. The finish
 * helpers also serve the material resolver and the model builder; nothing here keeps state or
 * changes the design.
 */
#include "scene/blueprint/MeshSelection.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/ComponentVisualization.h"
#include "data/design/Design.h"
#include "data/models/Model.h"
#include "platform/core/Log.h"
#include "rules/JoinParameters.h"

#include <algorithm>

namespace Helvard {

using namespace Data;
namespace ComponentType = DataConstants::ComponentType;
namespace Components = DataConstants::Components;

namespace {

// False if either list is empty, so a mesh without tags is never ignored.
bool Intersect(const QStringList& a, const QStringList& b)
{
    return std::ranges::any_of(a, [&](const QString& entry) { return b.contains(entry); });
}

// A mesh that lists no component types fits a choice of any type.
bool TypeFits(const Mesh& mesh, const ComponentVisualization& choice)
{
    return mesh.componentType.isEmpty() || mesh.componentType.contains(choice.componentType);
}

// Parts without a component are passed over, so that a blank id cannot produce a match.
bool IsNamed(const Mesh& mesh, const ComponentVisualization& choice)
{
    return mesh.component.contains(choice.component) || std::ranges::any_of(choice.parts, [&](const PartPtr& part) {
               return !part->component.isEmpty() && mesh.component.contains(part->component);
           });
}

ComponentVisualizationPtr FindChoice(const Mesh& mesh, const Product& product, const Design& design)
{
    // Looks at the choice's own component only. A mesh that is named just through a part, which
    // `IsNamed` accepts, gets no choice here.
    const auto own = std::ranges::find_if(design.components, [&](const ComponentVisualizationPtr& choice) {
        return mesh.component.contains(choice->component) && TypeFits(mesh, *choice);
    });
    if (own == design.components.end())
        return nullptr;
    const ComponentVisualizationPtr lender = GetFinishComponent(mesh, product, design);
    if (!lender)
        return *own;
    // The borrowed finish goes on a copy, because the choice found belongs to the design and other
    // meshes read it too.
    ComponentVisualizationPtr borrower = (*own)->CreateCopy();
    borrower->finish = lender->Finish();
    return borrower;
}

bool BelongsInCar(const Mesh& mesh, const Design& design)
{
    // An allowed tag outweighs an ignored one: a mesh that carries both stays.
    if (Intersect(mesh.tags, DataConstants::Tags::IgnoredTags) &&
        !Intersect(mesh.tags, DataConstants::Tags::AllowedTags))
        return false;
    return mesh.carShapes.isEmpty() || mesh.carShapes.contains(design.carShape);
}

bool KeepsOcclusionBox(const Mesh& mesh, const Design& design)
{
    // The box is dropped only if three things hold: it is the C occlusion component, the design
    // has a scenic car element, and the car type is not among the TTC types.
    const bool behindGlass = mesh.component.contains(Components::OcclusionCComponent) &&
                             design.HasComponentOfType(ComponentType::ScenicCarElement) &&
                             !DataConstants::CarType::TTCTypes.contains(design.carType);
    if (behindGlass)
        Log::Info(u"Dropping %1 because of scenic single entrance"_s.arg(mesh.id));
    return !behindGlass;
}

bool MatchChoices(const Mesh& mesh, const Design& design, MeshSelection& selection)
{
    for (const ComponentVisualizationPtr& choice : design.components) {
        if (IsNamed(mesh, *choice) && TypeFits(mesh, *choice))
            selection.matches.push_back(choice);
    }
    if (selection.matches.empty())
        return false;
    // The first match alone decides about the positions; later matches are not compared.
    if (!mesh.validPositions.isEmpty() && !Intersect(mesh.validPositions, selection.matches.front()->positions))
        return false;
    // The joins are checked against the mesh's own choice, so a mesh matched through parts alone
    // passes without a check.
    return !selection.choice || JoinsHold(design, mesh.join, selection.choice->component);
}

bool Accept(const Model& model, const Mesh& mesh, const Design& design, MeshSelection& selection)
{
    if (mesh.piece == DataConstants::Piece::Gap)
        return true;
    if (model.id == DataConstants::OcclusionModelId)
        return KeepsOcclusionBox(mesh, design);
    // The short circuit matters: a block component is accepted before `MatchChoices` runs, so its
    // matches stay empty and it is shown once.
    return Intersect(mesh.component, Components::BlockComponents) || MatchChoices(mesh, design, selection);
}

QString SocketComponentId(const Mesh& mesh, const ComponentVisualization& owner)
{
    // The mesh's first part goes before the owner's component. If neither fits, the blank id makes
    // `CreateSocketChoice` use the mesh's place instead.
    if (!mesh.part.isEmpty())
        return mesh.part.front();
    if (mesh.component.contains(owner.component))
        return owner.component;
    Log::Error(u"Unknown component match for "_s + mesh.id);
    return {};
}

QString SocketFinish(const Mesh& mesh, const ComponentVisualization& owner, const Component* record,
                     const Product& product)
{
    if (!record) {
        Log::Info(u"Used null finish for "_s + mesh.id);
        return u""_s;
    }
    const auto part =
        std::ranges::find_if(owner.parts, [&](const PartPtr& part) { return mesh.part.contains(part->component); });
    // A matching part's finish replaces the owner's even when it is blank; the search then goes on
    // to the catalogue, not back to the owner.
    const QString& finish = part == owner.parts.end() ? owner.finish : (*part)->finish;
    if (!finish.isEmpty())
        return finish;
    Log::Info(u"Used default finish for "_s + mesh.id);
    const FinishPtr fallback = FirstFinishFor(*record, product);
    return fallback ? fallback->id : u""_s;
}

} // namespace

std::optional<MeshSelection> SelectMesh(const Model& model, const Mesh& mesh, const Product& product,
                                        const Design& design)
{
    // Gap pieces skip the test for the car, but not the one for ignored component types below.
    if (mesh.piece != DataConstants::Piece::Gap && !BelongsInCar(mesh, design))
        return std::nullopt;

    MeshSelection selection;
    // Has to be set before `Accept`, which reads it when it checks the joins.
    selection.choice = FindChoice(mesh, product, design);
    if (selection.choice && ComponentType::IgnoredComponentTypes.contains(selection.choice->componentType))
        return std::nullopt;
    return Accept(model, mesh, design, selection) ? std::optional(std::move(selection)) : std::nullopt;
}

ComponentVisualizationPtr GetFinishComponent(const Mesh& mesh, const Product& product, const Design& design)
{
    if (mesh.finishFrom.isEmpty())
        return nullptr;
    // In a homelift, a door that borrows from wall A takes the finish of the design's DoorA choice
    // instead of the wall's.
    if (product.id == DataConstants::ProductId::Homelift && mesh.finishFrom == Components::WallAComponent &&
        Intersect(mesh.componentType, ComponentType::DoorComponentTypes))
        return design.TryGetComponentOfType(ComponentType::DoorA);
    return design.TryGetComponent(mesh.finishFrom);
}

ComponentVisualizationPtr CreateSocketChoice(const Mesh& mesh, const ComponentVisualization& owner,
                                             const Product& product)
{
    const QString id = SocketComponentId(mesh, owner);
    const QString finish = SocketFinish(mesh, owner, product.FindComponent(id).get(), product);
    // The type always comes from the owner, even if the id is that of a part or a place.
    return std::make_shared<ComponentVisualization>(id.isEmpty() ? mesh.place : id, owner.componentType, finish);
}

FinishPtr FirstFinishFor(const Component& component, const Product& product)
{
    if (component.finishingTypes.isEmpty())
        return nullptr;
    // The product's own order of finishes decides between several that suit, and later finishing
    // types of the component are not tried.
    for (const auto& [id, finish] : product.Finishes()) {
        if (finish->types.contains(component.finishingTypes.front()))
            return finish;
    }
    return nullptr;
}

bool JoinsHold(const Design& design, const QStringList& joins, const QString& target)
{
    return joins.isEmpty() || JoinParameters::CheckJoins(design, joins, target).holds;
}

} // namespace Helvard
