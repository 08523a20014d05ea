/*
 * Checks dotted join strings against a design and its product, country and finishes. Each test
 * arranges the design, then reads either the reasons for which a join holds or its failure. A join
 * that does not match just fails, while a missing floor or product throws.
 */
#include "RulesFixture.h"

#include "rules/JoinParameters.h"

using namespace testing;

namespace Helvard::Testing {
namespace {

using namespace Data;
using JoinParameters::CheckJoins;

class Joins : public RulesFixture {
protected:
    /// The reason when the join holds, else "fails".
    std::string Outcome(const char* join) const
    {
        // A join can hold without any reason, as the empty one does, so failure needs a word of
        // its own.
        const auto result = CheckJoins(*design, {QString::fromUtf8(join)}, u"mesh"_s);
        return result ? result.reasons.join(u' ').toStdString() : "fails";
    }
};

TEST_F(Joins, StepsNarrowWhatTheStepBeforeMatched)
{
    // The panels, the button, the country and the two features each serve rows of the table that
    // would otherwise fail.
    PanelWallB({u"ASH"_s, u"F"_s, u"F"_s});
    Choice(ComponentType::COP).parts = {std::make_shared<Part>(u"round"_s, ComponentType::BUTTON_SHAPE, u"GOLD"_s)};
    design->extraFeatures = QStringList{u"247-emergency-communications"_s};
    product->extraFeatures = QStringList{u"skirting-mandatory"_s};
    store.UserSettings().country.emplace().alpha3 = u"FIN"_s;

    // A "!" at the start turns the outcome round, but before a later step it does not:
    // "CAR_SHAPE.!WIDE" holds for a WIDE car.
    for (const auto& [join, outcome] : std::initializer_list<std::pair<const char*, const char*>>{
             {"", ""},
             {"CAR_SHAPE", "CarShape"},
             {"CAR_SHAPE.WIDE", "CarShape"},
             {"!CAR_SHAPE.WIDE", "fails"},
             {"!CAR_SHAPE.DEEP", "None"},
             {"CAR_SHAPE.!WIDE", "CarShape"},
             {"CAR_SHAPE.WIDE.COP1", "fails"},
             {"COUNTRY.FIN", "Country"},
             {"COUNTRY.SWE", "fails"},
             {"DESIGN.base", "Design"},
             {"PRODUCT.base", "Design"},
             {"PRODUCT.lift", "fails"},
             {"PRODUCT.EXTRAFEATURES.SKIRTING-MANDATORY.ignored", "None"},
             {"PRODUCT.EXTRAFEATURES.skirting-mandatory", "fails"},
             {"EXTRAFEATURES.247-EMERGENCY-COMMUNICATIONS", "EmergencyMatch"},
             {"MAT_CAR_FLOORING.MIXED", "fails"},
             {"MAT_CAR_FLOORING.MATERIALS.NATURAL", "FinishType"},
             {"MAT_CAR_FLOORING.MATERIALS.PVC", "fails"},
             {"cop1", "ComponentMatch"},
             {"ROUND", "ComponentPartMatch"},
             {"round", "fails"},
             {"COP2.B1", "fails"},
             {"TYP_COP_PRODUCT_1.B1", "PositionMatch"},
             {"TYP_COP_PRODUCT_1.D1", "fails"},
             {"TYP_COP_PRODUCT_1.B1.BUTTON_SHAPE", "PartTypeMatch"},
             {"CAR_WALL_STRUCTURE_B1.ASH", "PartFinishMatch"},
             {"WALLD.ASH", "fails"},
         })
        EXPECT_EQ(Outcome(join), outcome) << join;
    EXPECT_THAT(platform.log.Problems(), IsEmpty());

    // The log was empty until here, so the error with the split steps comes from this join.
    EXPECT_EQ(Outcome("COP1.B1.ROUND.GOLD"), "fails");
    EXPECT_TRUE(platform.log.Has(LogLevel::Error, u"join was COP1, B1, ROUND, GOLD"_s));
}

TEST_F(Joins, AMixedFloorMayBeKnownToTheDataStoreAlone)
{
    store.LoadCustomData({std::make_shared<Finish>(Finish{.id = u"mix"_s, .custom = true, .mixed = true})}, {}, {});
    // With the finish gone from the product, only the store can tell that it is mixed.
    product->RemoveFinish(u"mix"_s);
    Choice(ComponentType::Floor).finish = u"mix"_s;
    EXPECT_EQ(Outcome("MAT_CAR_FLOORING.MIXED"), "MixedFinish");
}

TEST_F(Joins, EveryStringOfAListMustHold)
{
    EXPECT_TRUE(CheckJoins(*design, {}, u"mesh"_s));
    // One string that fails is enough, and the warning names the whole list.
    EXPECT_FALSE(CheckJoins(*design, {u"COP1"_s, u"COP2"_s, u"FLOOR"_s}, u"mesh"_s, true));
    EXPECT_THAT(platform.log.Messages(LogLevel::Warning),
                ElementsAre(u"Join fail for mesh (Strings:COP1 | COP2 | FLOOR)"_s));
}

TEST_F(Joins, AMissingFloorOrProductIsAnError)
{
    design->RemoveComponentsOfType(ComponentType::Floor);
    EXPECT_THROW(Outcome("MAT_CAR_FLOORING.MATERIALS"), Failure);
    // A component can be matched without the product, but the car shape cannot.
    design->SetProduct(u"unloaded"_s);
    EXPECT_EQ(Outcome("COP1"), "ComponentMatch");
    EXPECT_THROW(Outcome("CAR_SHAPE.WIDE"), Failure);
}

} // namespace
} // namespace Helvard::Testing
