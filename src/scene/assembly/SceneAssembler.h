#pragma once

#include "data/Forward.h"
#include "platform/core/Routine.h"
#include "scene/assembly/CarComposer.h"

#include <memory>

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
    /// The same, spread over frames: it creates the objects of the new car in slices of about `sliceSeconds` of work a
    /// frame, at least one object a frame, while the car that is shown stays as it is and where it is, and then shows
    /// the new car in one go, in the frame of the last slice. Stopped on the way, it leaves the car that was shown;
    /// when the visuals are cleared on the way, and the assets with them, it ends without showing anything. The
    /// assembler must outlive it.
    Routine Create3DVisualizationOverFrames(std::shared_ptr<const Blueprint> blueprint, double sliceSeconds);

private:
    class NextCar;

    void TryAddMesh(std::int32_t hash, const AssetDefinitions::MeshDefinitionPtr& mesh, const Data::Design& design);
    void SwitchTo(NextCar& next, const MeshDefinitionSet& definitions, const Data::Design& design);
    void ShowAll(const MeshDefinitionSet& definitions);
    void HangSocketParts();
    void StretchHandrailBodies();

    CarVisuals& m_visuals;
    MaterialManager& m_materials;
};

} // namespace Helvard
