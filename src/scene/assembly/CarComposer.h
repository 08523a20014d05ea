#pragma once

#include "data/Forward.h"
#include "data/definitions/MeshDefinition.h"
#include "data/definitions/ModelDefinition.h"
#include "platform/core/OrderedMap.h"
#include "rules/questions/RuleAnswers.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Helvard {

struct Blueprint;

/// Mesh definitions by the hash that each had when it was added.
using MeshDefinitionSet = OrderedMap<std::int32_t, AssetDefinitions::MeshDefinitionPtr>;

/// Decides the final set of meshes of a car: those of its blueprint, with the ones that only stand for generated
/// pieces replaced by mirrors, rail pieces, lists and wall panels.
class CarComposer {
public:
    /// The blueprint's models must be loaded. Throws when the blueprint has no floor or no COP, when its product is
    /// not loaded, when a rule fails, and when a wall, door, skirting or buffer rail comes out twice.
    static MeshDefinitionSet Compose(const Blueprint& blueprint);

private:
    using MeshDefinition = AssetDefinitions::MeshDefinition;
    using MeshDefinitionPtr = AssetDefinitions::MeshDefinitionPtr;

    explicit CarComposer(const Blueprint& blueprint);

    void AddMirrors(const QString& choiceType);
    void LayOutHandrails();
    void MeasureBufferRails();

    void AddMesh(const MeshDefinitionPtr& mesh);
    void AddHandrailPieces(const MeshDefinition& mesh);
    void AddDoor(const MeshDefinition& mesh);
    void AddWall(const MeshDefinitionPtr& wall);
    void AddBufferRailPieces(const MeshDefinition& mesh);
    void AddLists(const MeshDefinition& listBase);

    bool TryAdd(const MeshDefinitionPtr& mesh);
    void AddOrWarn(const MeshDefinitionPtr& mesh);
    void AddOrThrow(const MeshDefinitionPtr& mesh);

    const Data::Design& m_design;
    const Data::Product& m_product;
    const AssetDefinitions::ModelDefinition& m_carModel;
    const AssetDefinitions::ModelDefinition& m_copModel;
    const bool m_hasRearDoor;
    std::vector<AssetDefinitions::HandrailPiece> m_handrailPieces;
    OrderedMap<QString, std::vector<Data::RailData>> m_bufferRailRuns; ///< By wall letter.
    MeshDefinitionSet m_definitions;
};

} // namespace Helvard
