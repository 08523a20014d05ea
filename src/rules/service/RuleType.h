#pragma once

#include <QString>

#include <cstddef>

namespace Helvard::Data {

/// The rules of a rules file. A member's name is the rule's key in the file.
enum class RuleType {
    signalizationModel,
    laminateLists,
    indiaFinishExceptions,
    wallPanels,
    signalizationPositions,
    handrails,
    bufferRails,
    variousFilteringRules,
    handrailPositions,
    screenFinishes,
    wallFinishes,
    doorFinishes,
    accessoriesEdit,
    signalizationCopDisplays,
    ceilings,
    buttonOptions,
};

inline constexpr std::size_t RuleTypeCount = static_cast<std::size_t>(RuleType::buttonOptions) + 1;

/// The questions that share the rule `indiaFinishExceptions`. The rule reads the member's name as TESTING.
enum class IndiaRuleSubsetType { carShape, ceilingFinish, lightFinish, skirtingFinish, copFinish, handrailFinish };

/// The questions that share the rule `variousFilteringRules`. The rule reads the member's name as filteringRULE.
enum class VariousFilteringRuleType {
    shapeRule,
    floorFinishRule,
    mirrorSelectionTypeRule,
    ondoorMediaScreen,
    copHasSameFinishAsAWall,
    laminateListOptions,
    laminateListSelectable,
    mixingLimited,
    floorMixingMaterials,
    handrailPositionDisable,
    amountOfCOPs,
    indiaAWallException,
    enaLargeCarDoorExceptions,
    aWallFinishLocked,
};

/// The member's name.
const QString& ToString(RuleType type);
const QString& ToString(IndiaRuleSubsetType type);
const QString& ToString(VariousFilteringRuleType type);

} // namespace Helvard::Data
