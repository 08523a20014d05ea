#pragma once

#include "data/Forward.h"
#include "data/definitions/MaterialDefinition.h"
#include "data/definitions/ModelDefinition.h"
#include "data/definitions/TextureDefinition.h"

#include <vector>

namespace Helvard {

/// What must be loaded and placed to show one design. Each material and texture is listed once.
struct Blueprint {
    Data::DesignPtr design;
    std::vector<AssetDefinitions::ModelDefinition> modelDefinitions;
    std::vector<AssetDefinitions::MaterialDefinitionPtr> materialDefinitions;
    std::vector<AssetDefinitions::TextureDefinitionPtr> textureDefinitions;
};

} // namespace Helvard
