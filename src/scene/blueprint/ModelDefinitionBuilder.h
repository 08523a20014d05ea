#pragma once

#include "data/Forward.h"
#include "data/definitions/ModelDefinition.h"

namespace Helvard {

class MeshMaterialResolver;

/// The meshes of one model that the design shows, each with its materials and placement; there may be none.
/// Moves the model's own records of the rear door to the depth of the design's car.
AssetDefinitions::ModelDefinition BuildModelDefinition(const Data::Model& model, const Data::Product& product,
                                                       const Data::Design& design, MeshMaterialResolver& resolver);

} // namespace Helvard
