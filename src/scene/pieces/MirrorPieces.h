#pragma once

#include "data/Forward.h"
#include "data/definitions/MeshDefinition.h"
#include "data/models/Mirror.h"

#include <vector>

namespace Helvard::AssetDefinitions {

/// One plane for each record, hidden with the wall that it is most nearly parallel to.
/// `choice` is the design's mirror or wall decoration package.
std::vector<MeshDefinitionPtr> CreateMirrorDefinitions(const Data::ComponentVisualizationPtr& choice,
                                                       const std::vector<Data::Mirror>& mirrors);

} // namespace Helvard::AssetDefinitions
