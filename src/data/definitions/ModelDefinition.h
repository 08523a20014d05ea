#pragma once

#include "data/definitions/MeshDefinition.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace Helvard::AssetDefinitions {

/// A model file to load and the meshes of it that a design shows.
struct ModelDefinition {
    QString id;
    QString file; ///< Content path.
    std::vector<MeshDefinitionPtr> meshesToUse;

    /// Whether both list meshes of the same component types, in the same order.
    static bool AreSameMeshes(const ModelDefinition& a, const ModelDefinition& b)
    {
        return std::ranges::equal(a.meshesToUse, b.meshesToUse, {}, &MeshDefinition::ComponentType,
                                  &MeshDefinition::ComponentType);
    }

    bool operator==(const ModelDefinition& other) const { return file == other.file && AreSameMeshes(*this, other); }

    QString ToString() const { return file; }
};

} // namespace Helvard::AssetDefinitions
