/*
 * Gives the members of three rule enums the texts that stand for them in a rules file. Each
 * function indexes a static array by the member's value, so position is the only link between enum
 * and text. RuleSet finds its rules by the first of these mappings.
 */
#include "rules/service/RuleType.h"

#include <array>

using namespace Qt::StringLiterals;

namespace Helvard::Data {

const QString& ToString(RuleType type)
{
    // The order must follow RuleType exactly: handrails has the value 5 and so reads the sixth
    // name. Two swapped names would make RuleSet file each rule under the other's type without an
    // error.
    static const std::array Names{u"signalizationModel"_s,
                                  u"laminateLists"_s,
                                  u"indiaFinishExceptions"_s,
                                  u"wallPanels"_s,
                                  u"signalizationPositions"_s,
                                  u"handrails"_s,
                                  u"bufferRails"_s,
                                  u"variousFilteringRules"_s,
                                  u"handrailPositions"_s,
                                  u"screenFinishes"_s,
                                  u"wallFinishes"_s,
                                  u"doorFinishes"_s,
                                  u"accessoriesEdit"_s,
                                  u"signalizationCopDisplays"_s,
                                  u"ceilings"_s,
                                  u"buttonOptions"_s};
    // A member added to the enum but not to the array ends here in std::out_of_range. The array
    // lives until the program ends, so the reference may be kept.
    return Names.at(static_cast<std::size_t>(type));
}

const QString& ToString(IndiaRuleSubsetType type)
{
    static const std::array Names{u"carShape"_s,       u"ceilingFinish"_s, u"lightFinish"_s,
                                  u"skirtingFinish"_s, u"copFinish"_s,     u"handrailFinish"_s};
    return Names.at(static_cast<std::size_t>(type));
}

const QString& ToString(VariousFilteringRuleType type)
{
    // The same tie of order holds here: amountOfCOPs has the value 10 and reads the eleventh name.
    static const std::array Names{u"shapeRule"_s,
                                  u"floorFinishRule"_s,
                                  u"mirrorSelectionTypeRule"_s,
                                  u"ondoorMediaScreen"_s,
                                  u"copHasSameFinishAsAWall"_s,
                                  u"laminateListOptions"_s,
                                  u"laminateListSelectable"_s,
                                  u"mixingLimited"_s,
                                  u"floorMixingMaterials"_s,
                                  u"handrailPositionDisable"_s,
                                  u"amountOfCOPs"_s,
                                  u"indiaAWallException"_s,
                                  u"enaLargeCarDoorExceptions"_s,
                                  u"aWallFinishLocked"_s};
    return Names.at(static_cast<std::size_t>(type));
}

} // namespace Helvard::Data
