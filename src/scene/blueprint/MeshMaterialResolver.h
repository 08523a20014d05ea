#pragma once

#include "data/Forward.h"
#include "data/definitions/MaterialDefinition.h"
#include "data/definitions/PartDefinition.h"
#include "data/models/Mesh.h"

#include <QString>

#include <vector>

namespace Helvard {

class MaterialDefinitionFactory;

/// Decides which catalogue materials dress a mesh for a design choice.
class MeshMaterialResolver {
public:
    struct Look {
        std::vector<AssetDefinitions::MaterialDefinitionPtr> materials; ///< Never empty.
        std::vector<AssetDefinitions::PartDefinition> parts;            ///< One for each part of the choice.
    };

    /// The arguments must outlive the resolver.
    MeshMaterialResolver(const Data::Product& product, const Data::Design& design, MaterialDefinitionFactory& factory);

    /// `choice` is null for a mesh that every design has. Gaps in the catalogue are logged and worked around.
    Look Resolve(const Data::Mesh& mesh, Data::ComponentVisualization* choice);

    /// The master material of the choice's finish, or of `finishOverride` when that is not empty; may be null.
    Data::MaterialPtr GetMasterFinishMaterial(const Data::ComponentVisualization& visual,
                                              const QString& finishOverride) const;

    /// The first master material of each of the finishes that has one.
    std::vector<Data::MaterialPtr> GetMixedFloorMaterials(const QString& baseFinish, const QString& frameFinish,
                                                          const QString& listFinish) const;

private:
    struct Basis;

    Basis FindBasis(const Data::Mesh& mesh, const Data::ComponentVisualization* choice) const;
    std::vector<Data::MaterialPtr> FindMeshMaterials(const Data::Mesh& mesh,
                                                     const Data::ComponentVisualization* choice) const;
    void DressSlots(Basis& basis, const Data::ComponentVisualization* choice, Look& look);
    void DressParts(Basis& basis, Data::ComponentVisualization& choice, Look& look);
    AssetDefinitions::MaterialDefinitionPtr Fallback(const Data::Mesh& mesh,
                                                     const Data::ComponentVisualization* choice);

    Data::MaterialPtr MixedMaster(const Data::Finish& mixed, int slot) const;
    Data::MaterialPtr PartMaster(const Data::Part& part) const;
    const std::vector<Data::MaterialPtr>& Masters(const QString& finishId) const;
    Data::MaterialPtr FirstMaster(const QString& finishId) const;
    Data::MaterialPtr CustomMaterial(const QString& finishId) const;
    bool IsPhotoFinish(const QString& finishId) const;

    const Data::Product& m_product;
    const Data::Design& m_design;
    MaterialDefinitionFactory& m_factory;
};

} // namespace Helvard
