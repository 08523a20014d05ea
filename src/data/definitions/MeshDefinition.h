#pragma once

#include "data/Forward.h"
#include "data/definitions/HandrailPiece.h"
#include "data/definitions/MaterialDefinition.h"
#include "data/definitions/PartDefinition.h"
#include "data/models/Mesh.h"
#include "data/models/Transformation.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Helvard::AssetDefinitions {

class MeshDefinition;
using MeshDefinitionPtr = std::shared_ptr<MeshDefinition>;

/// One mesh to place in the car: which, for which design choice, where, and with what materials.
/// The scene keeps its object for as long as `Hash` stays the same; call `UpdateHelvardHash` after changing a field.
class MeshDefinition {
public:
    QString extraIdentifier;                                ///< Tells generated pieces of one mesh apart.
    Data::ComponentVisualizationPtr componentVisualization; ///< Never null.
    Data::MeshPtr mesh;                                     ///< Never null.
    Data::TransformationPtr transformation;                 ///< Null means the mesh's own pose.
    std::vector<MaterialDefinitionPtr> materialDefinitions;
    std::vector<PartDefinition> partDefinitions;
    QString partName;                   ///< For a wall panel: which one.
    MeshDefinitionPtr parentDefinition; ///< For a wall panel: the whole wall.
    std::optional<HandrailPiece> hrPiece;
    QString origin; ///< What made the definition, for warnings.

    MeshDefinition(Data::ComponentVisualizationPtr visualization, Data::MeshPtr mesh,
                   Data::TransformationPtr transformation, std::vector<MaterialDefinitionPtr> materials,
                   std::vector<PartDefinition> parts = {});

    /// A definition for changing: its own copy of the mesh record, the same choice, transformation and materials.
    MeshDefinitionPtr CreateCopy() const;
    /// One part of this definition's choice on its own. Throws when the choice has no such part.
    MeshDefinitionPtr CreateForPart(const PartDefinition& part, Data::MeshPtr partMesh) const;
    /// This mesh posed as a piece of a handrail.
    MeshDefinitionPtr CreateForHandrailPiece(const HandrailPiece& piece) const;

    const QString& Id() const { return mesh->id; }
    /// The object to take from the model file.
    const QString& Name() const { return mesh->name; }
    const QString& Piece() const { return mesh->piece; }
    const QString& SocketPlace() const { return mesh->place; }
    /// Null when the mesh has no such socket.
    const Data::Socket* TryGetSocket(const QString& socketId) const;

    const QString& Component() const;
    const QString& ComponentType() const;
    QString Finish() const;

    /// The override once one is set, even an empty one; else the mesh's own group.
    const QString& HideGroup() const { return m_hideGroupOverride ? *m_hideGroupOverride : mesh->hideGroup; }
    /// Also updates the hash, though the override takes no part in it.
    void SetHideGroupOverride(const QString& hideGroup);

    std::int32_t Hash() const { return m_helvardHash; }
    void UpdateHelvardHash();

    QString ToString() const { return Id(); }

private:
    std::optional<QString> m_hideGroupOverride;
    std::int32_t m_helvardHash = 0;
};

} // namespace Helvard::AssetDefinitions
