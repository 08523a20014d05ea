/*
 * Checks the fixed tables of car shapes, wall positions and wall panels through their lookup
 * functions. Much of it pins what a lookup does with a code it does not hold, because the
 * functions differ: some throw Failure, some log a problem and return a fallback, and some return
 * an empty list or a marker value without throwing.
 */
#include "data/constants/DataConstants.h"

#include "platform/core/Failure.h"
#include "support/LogCapture.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace Helvard::DataConstants {
namespace {

using enum CarShape::ShapeKey;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(CarShapes, EveryShapeIsFoundByItsOwnId)
{
    // The count is asserted first because the loop below would also pass on an empty or shortened
    // table.
    ASSERT_EQ(CarShape::PredefinedShapes().Shapes().size(), 17U);
    // Addresses are compared, not values, so GetShape has to return the table's own element. Two
    // shapes with the same id would fail here, since one id can lead to only one of them.
    for (const auto& shape : CarShape::PredefinedShapes().Shapes())
        EXPECT_EQ(&CarShape::GetShape(shape.Id()), &shape) << shape.Id().toStdString();
    EXPECT_EQ(CarShape::GetShapeKey(u"WIDE"_s), WIDE);
    EXPECT_EQ(CarShape::GetShapeKey(u"INDIA_11_20_22"_s), INDIA_11_20_22);
    // Keys are case-sensitive, and an unmatched one gives UNKNOWN here, whereas GetShape throws.
    EXPECT_EQ(CarShape::GetShapeKey(u"wide"_s), UNKNOWN);
}

TEST(CarShapes, TheSceneBoxStandsOnTheFloorAndIsInMetres)
{
    const auto& deep = CarShape::GetShape(DEEP);
    // The box is centred on the origin in x and z but starts at y = 0: a width of 1.10062 gives x
    // from -0.55031 to 0.55031, and a depth of 2.0995 gives z from -1.04975 to 1.04975. The
    // tolerance absorbs float rounding.
    EXPECT_LT(deep.sceneSize.distanceToPoint({1.10062F, 2.4F, 2.0995F}), 1e-6F);
    EXPECT_LT(deep.sceneBounds.min.distanceToPoint({-0.55031F, 0, -1.04975F}), 1e-6F);
    EXPECT_LT(deep.sceneBounds.max.distanceToPoint({0.55031F, 2.4F, 1.04975F}), 1e-6F);
}

TEST(CarShapes, AShapeThatIsNotHeldIsAnError)
{
    EXPECT_THAT([] { CarShape::GetShape(u"ROUND"_s); },
                testing::ThrowsMessage<Failure>(testing::StrEq("Could not find a match for ROUND in car shapes")));
    // The name of the fallback key is not a shape either, so a failed key lookup cannot be turned
    // into a shape by its name.
    EXPECT_THROW(CarShape::GetShape(u"UNKNOWN"_s), Failure);
    EXPECT_THROW(CarShape::Width1100().GetShape(WIDE), Failure);
    EXPECT_TRUE(CarShape::ENAShapes().HasShape(u"WIDE_ENA_20_13_24"_s));
    EXPECT_FALSE(CarShape::ENAShapes().HasShape(u"WIDE"_s));
}

TEST(Positions, HandrailWallsFollowShapeAndCarType)
{
    using TransformPosition::GetHandrailPositionsForCarShape;
    EXPECT_THAT(GetHandrailPositionsForCarShape(u"INDIA_16_13_22"_s, CarType::Single), ElementsAre(u"C"_s));
    EXPECT_THAT(GetHandrailPositionsForCarShape(u"INDIA_16_13_22"_s, CarType::TTCDiagonal), IsEmpty());
    EXPECT_THAT(GetHandrailPositionsForCarShape(u"WIDE_ENA_19_16_24"_s, CarType::TTC), ElementsAre(u"B"_s, u"D"_s));
    EXPECT_THAT(GetHandrailPositionsForCarShape(u"WIDE_ENA_20_13_24"_s, CarType::Single), ElementsAre(u"D"_s));
    // An empty shape id throws; an empty list is a real answer, as for the diagonal car above.
    EXPECT_THROW(GetHandrailPositionsForCarShape({}, CarType::Single), Failure);
}

TEST(Positions, UnknownCodesAreLoggedAndFallBack)
{
    const Testing::LogCapture log;
    EXPECT_EQ(TransformPosition::GetHideGroup(u"BX"_s), u"b"_s);
    EXPECT_EQ(TransformPosition::GetHideGroup(u"D"_s), u"d"_s);
    // The cross position keeps the panel number, A2 to C2, while the opposite one swaps it, A2 to
    // C1.
    EXPECT_EQ(TransformPosition::GetCrossPosition(u"A2"_s), u"C2"_s);
    EXPECT_EQ(TransformPosition::GetOppositePosition(u"A2"_s), u"C1"_s);
    EXPECT_EQ(ComponentType::GetWallTypeForPosition(u"CX"_s), ComponentType::WallC);
    EXPECT_THAT(log.Problems(), IsEmpty());

    // The fallbacks differ: the hide group becomes "a", a usable value, while the other three
    // lookups return an empty string. Each call must log exactly one problem, in call order.
    EXPECT_EQ(TransformPosition::GetHideGroup(u"B3"_s), u"a"_s);
    EXPECT_EQ(TransformPosition::GetCrossPosition(u"B1"_s), u""_s);
    EXPECT_EQ(TransformPosition::GetOppositePosition(u"B1"_s), u""_s);
    EXPECT_EQ(ComponentType::GetWallTypeForPosition(u"B"_s), u""_s);
    EXPECT_THAT(log.Problems(), ElementsAre(u"Unknown transformation position name to get a hidegroup: B3"_s,
                                            u"Unimplemented cross position B1"_s, u"Unimplemented mirror position B1"_s,
                                            u"Unknown wall type for B"_s));
}

TEST(WallStructure, PanelsAndWallsNameEachOther)
{
    using namespace ComponentType::WallStructure;
    EXPECT_THAT(GetWallPanelNames(u"WALLD"_s),
                ElementsAre(u"CAR_WALL_STRUCTURE_D1"_s, u"CAR_WALL_STRUCTURE_DX"_s, u"CAR_WALL_STRUCTURE_D2"_s));
    EXPECT_THAT(GetWallPanelNames(u"WALLA"_s), IsEmpty());
    EXPECT_EQ(GetWallComponentName(CX), u"WALLC"_s);
    EXPECT_EQ(GetWallComponentName(BaseDefinition + u"A1"_s), u"unknown"_s);
}

} // namespace
} // namespace Helvard::DataConstants
