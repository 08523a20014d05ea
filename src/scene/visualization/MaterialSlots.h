#pragma once

#include "data/definitions/MeshDefinition.h"
#include "platform/graphics/Material.h"
#include "scene/materials/MaterialManager.h"

#include <QStringList>

#include <vector>

namespace Helvard::Visualization {

/// A material for each slot of a mesh. A slot asks for the definition whose `materialId` is the number in the name it
/// was imported with, else for that of its own place, else for the first. `definition` must have at least one.
std::vector<Graphics::MaterialPtr> FillMaterialSlots(const AssetDefinitions::MeshDefinition& definition,
                                                     const QStringList& importedNames, MaterialManager& materials,
                                                     const QString& objectName);

} // namespace Helvard::Visualization
