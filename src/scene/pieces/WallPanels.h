#pragma once

#include "data/Forward.h"
#include "data/definitions/MeshDefinition.h"

#include <vector>

namespace Helvard::AssetDefinitions {

/// One definition for each panel of a wall that has part definitions. The side walls of a home lift have two panels,
/// the second in the finish of the third part; throws when such a wall lacks its middle or third part.
std::vector<MeshDefinitionPtr> CreateWallPanels(const MeshDefinitionPtr& wall, const Data::Design& design);

} // namespace Helvard::AssetDefinitions
