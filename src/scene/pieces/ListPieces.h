#pragma once

#include "data/Forward.h"
#include "data/definitions/MeshDefinition.h"

#include <vector>

namespace Helvard::AssetDefinitions {

/// The lists, or open gaps, along the panel joints and corners of one wall, as copies of `listBase`.
/// The wall's model must be loaded. `forced` places them whatever the wall's finishes ask for.
std::vector<MeshDefinitionPtr> CreateListDefinitions(const MeshDefinition& listBase,
                                                     const MeshDefinition& wallDefinition,
                                                     const MeshDefinition& copDefinition, const Data::Design& design,
                                                     bool forced);

} // namespace Helvard::AssetDefinitions
