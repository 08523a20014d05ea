/*
 * Ties a mesh to a design choice, a pose and materials, and derives further definitions from an
 * existing one for copies, wall parts and handrail pieces. All of them go through the constructor,
 * which refuses a missing choice or mesh and computes the first hash. Copies share the choice,
 * transformation and materials with their source, so a pose must be replaced, not edited, before
 * it may differ.
 */
#include "data/definitions/MeshDefinition.h"

#include "data/IHelvardHashable.h"
#include "data/IHelvardIdentifiable.h"
#include "data/design/ComponentVisualization.h"
#include "platform/core/Failure.h"

#include <algorithm>

namespace Helvard::AssetDefinitions {

using namespace Data;

MeshDefinition::MeshDefinition(ComponentVisualizationPtr visualization, MeshPtr mesh, TransformationPtr transformation,
                               std::vector<MaterialDefinitionPtr> materials, std::vector<PartDefinition> parts)
    : componentVisualization(std::move(visualization)), mesh(std::move(mesh)),
      transformation(std::move(transformation)), materialDefinitions(std::move(materials)),
      partDefinitions(std::move(parts))
{
    // The parameter mesh has been moved from by now, so the check has to read the member through
    // this->.
    if (!componentVisualization || !this->mesh)
        throw Failure(u"A mesh definition needs a design choice and a mesh"_s);
    UpdateHelvardHash();
}

MeshDefinitionPtr MeshDefinition::CreateCopy() const
{
    // Only the constructor's arguments carry over. The extra identifier, part name, parent,
    // handrail piece, origin and hide group override start out empty in the copy.
    return std::make_shared<MeshDefinition>(componentVisualization, std::make_shared<Mesh>(*mesh), transformation,
                                            materialDefinitions, partDefinitions);
}

MeshDefinitionPtr MeshDefinition::CreateForPart(const PartDefinition& part, MeshPtr partMesh) const
{
    // For an unknown part type CreatePartVisualization logs an error and returns null, which makes
    // the constructor throw.
    return std::make_shared<MeshDefinition>(componentVisualization->CreatePartVisualization(part.type),
                                            std::move(partMesh), transformation, std::vector{part.materialDefinition});
}

MeshDefinitionPtr MeshDefinition::CreateForHandrailPiece(const HandrailPiece& piece) const
{
    MeshDefinitionPtr copy = CreateCopy();
    // The copy still shares this definition's transformation. It gets one of its own before the
    // setters run, or posing one piece would move the source and its other copies.
    copy->transformation =
        transformation ? transformation->CopyPlacement() : std::make_shared<Transformation>(piece.id);
    copy->transformation->SetScenePosition(piece.position);
    copy->transformation->SetSceneRotation(piece.rotation);
    copy->transformation->SetScale(piece.scale);
    // Goes into the hash, so two pieces of the same mesh in the same pose still differ when their
    // ids do.
    copy->extraIdentifier = piece.ToString();
    copy->hrPiece = piece;
    // Has to stay last: it recomputes the hash, which the constructor took before the pose and the
    // extra identifier were set.
    copy->SetHideGroupOverride(piece.hideGroup);
    return copy;
}

const Socket* MeshDefinition::TryGetSocket(const QString& socketId) const
{
    return FindById(mesh->sockets, socketId);
}

const QString& MeshDefinition::Component() const
{
    return componentVisualization->component;
}

const QString& MeshDefinition::ComponentType() const
{
    return componentVisualization->componentType;
}

QString MeshDefinition::Finish() const
{
    return componentVisualization->Finish();
}

void MeshDefinition::SetHideGroupOverride(const QString& hideGroup)
{
    m_hideGroupOverride = hideGroup;
    UpdateHelvardHash();
}

void MeshDefinition::UpdateHelvardHash()
{
    // Hashed once and folded in twice, before the materials and after the parts. Without a
    // transformation both steps are left out.
    const std::optional<std::int32_t> placement = transformation ? std::optional(transformation->Hash()) : std::nullopt;

    HashFold hash(499899709);
    hash.Add(*componentVisualization).Add(*mesh);
    if (placement)
        hash.Add(*placement);
    // Each material is dereferenced, so the list must not hold a null.
    for (const MaterialDefinitionPtr& material : materialDefinitions)
        hash.Add(*material);
    for (const PartDefinition& part : partDefinitions)
        hash.Add(part);
    if (placement)
        hash.Add(*placement);
    m_helvardHash = hash.Add(extraIdentifier).Value();
}

} // namespace Helvard::AssetDefinitions
