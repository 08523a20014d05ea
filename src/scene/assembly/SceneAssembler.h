#pragma once

#include "data/Forward.h"
#include "scene/assembly/CarComposer.h"

namespace Helvard {

struct Blueprint;
class CarVisuals;
class MaterialManager;

/// Makes the scene show a blueprint, creating only the objects that it does not have yet.
class SceneAssembler {
public:
    /// Both must outlive the assembler.
    SceneAssembler(CarVisuals& visuals, MaterialManager& materials) : m_visuals(visuals), m_materials(materials) {}

    /// The blueprint's models must be loaded. The car ends up centred on the origin, standing on y = 0. A blueprint
    /// without models is an error and changes nothing.
    /// Throws what `CarComposer` throws, and `VisualizationException` for a mesh that cannot be placed; the car that
    /// was shown then stays.
    void Create3DVisualization(const Blueprint& blueprint);

private:
    void CreateAll(const MeshDefinitionSet& definitions, const Data::Design& design);
    void TryAddMesh(std::int32_t hash, const AssetDefinitions::MeshDefinitionPtr& mesh, const Data::Design& design);
    void ShowAll(const MeshDefinitionSet& definitions);
    void HangSocketParts();
    void StretchHandrailBodies();

    CarVisuals& m_visuals;
    MaterialManager& m_materials;
};

} // namespace Helvard
