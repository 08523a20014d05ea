/*
 * Checks where things go in a car: which transformation a chosen component takes, where the walls
 * stand, where their panels are cut and which trims cover the joints. Most tests edit the
 * fixture's design, choices or product and then ask the same rule again, so the checks within a
 * test depend on their order. Definition wraps a choice as a MeshDefinition, and Trims feeds the
 * wall and the COP in that form to GetPanelGapPlacements. Positions along walls A and C are
 * offsets from HalfWidth, those along B and D from HalfDepth.
 */
#include "RulesFixture.h"

#include "data/definitions/MeshDefinition.h"
#include "rules/Rules.h"
#include "support/Geometry.h"

using namespace testing;

namespace Helvard::Testing {
namespace {

using namespace Data;
using namespace Data::Rules;
using AssetDefinitions::MeshDefinition;
using enum ScenePiece;

// Half the width and half the depth of the wide car.
constexpr float HalfWidth = 0.79977F;
constexpr float HalfDepth = 0.69925F;

class PlacementRules : public RulesFixture {
protected:
    PlacementRules() { UseRules(); }

    /// Split into panels when the choice has parts.
    MeshDefinition Definition(const QString& type) const
    {
        const ComponentVisualizationPtr choice = design->TryGetComponentOfType(type);
        const auto mesh = std::make_shared<Mesh>();
        // The mesh is named after the component, so a COP choice set to WQP733 yields the one mesh
        // name that the callback in Trims accepts.
        mesh->name = choice->component;
        MeshDefinition definition(choice, mesh, nullptr, {});
        for (const PartPtr& part : choice->parts)
            definition.partDefinitions.push_back({part->type, nullptr});
        return definition;
    }

    Placements Trims(const QString& wall, const QString& list, bool forced = false) const
    {
        const MeshDefinition cop = Definition(ComponentType::COP);
        // The callback fails the test if bounds are requested for a mesh other than WQP733, so an
        // ordinary COP must be placed without being measured.
        return GetPanelGapPlacements(*design, list, Definition(wall), &cop, forced, [](const QString& meshName) {
            EXPECT_EQ(meshName, u"WQP733"_s);
            return Graphics::Bounds{{}, {0.05F, 2, 0.22F}};
        });
    }
};

// Matches a placement by piece and position alone; rotation and scale go unchecked unless a test
// looks at them itself.
auto Trim(ScenePiece piece, QVector3D position)
{
    return Pair(piece, Field(&Utility::PosRotScale::position, IsAt(position.x(), position.y(), position.z())));
}

TEST_F(PlacementRules, TheFirstFittingTransformationPlacesAChoice)
{
    ComponentVisualization& cop = Choice(ComponentType::COP);
    // Looks the transformation up afresh on each call, so an expectation sees the edits made just
    // above it.
    const auto placement = [&] {
        const TransformationPtr found = GetTransformation(cop, *design);
        return found ? found->id.toStdString() : "none";
    };
    EXPECT_EQ(placement(), "b1");
    EXPECT_THAT(platform.log.Messages(LogLevel::Warning), IsEmpty());

    // With a deco package two transformations match. The first one wins, and the tie is a warning,
    // not an error.
    Add(u"DECO1"_s, ComponentType::DecoPackage);
    EXPECT_EQ(placement(), "joined");
    EXPECT_TRUE(platform.log.Has(LogLevel::Warning, u"Hit 2 transformation matches for "_s));

    // The lookup also writes to the choice: once d2 is found, positions shrinks from D2 and B1 to
    // D2 alone.
    cop.positions = QStringList{u"D2"_s, u"B1"_s};
    EXPECT_EQ(placement(), "d2");
    EXPECT_THAT(cop.positions, ElementsAre(u"D2"_s));

    cop.positions.clear();
    EXPECT_EQ(placement(), "none");
    EXPECT_TRUE(platform.log.Has(LogLevel::Error, u"Could not find transformation for "_s));
}

TEST_F(PlacementRules, WallAnchors)
{
    EXPECT_THAT(GetWallPosition(u"WIDE"_s, ComponentType::WallA), IsAt(0, 1.2F, -HalfDepth));
    EXPECT_THAT(GetWallPosition(u"WIDE"_s, ComponentType::WallB), IsAt(HalfWidth, 1.2F, 0));
    EXPECT_THAT(GetWallPosition(u"WIDE"_s, ComponentType::WallC), IsAt(0, 1.2F, HalfDepth));
    EXPECT_THAT(GetWallPosition(u"WIDE"_s, ComponentType::WallD), IsAt(-HalfWidth, 1.2F, 0));
    EXPECT_THROW(GetWallPosition(u"ROUND"_s, ComponentType::WallA), Failure);
}

TEST_F(PlacementRules, WallBIsCutFromItsOtherEnd)
{
    const auto plane = [](QVector3D normal, float distance) { return FieldsAre(normal, FloatNear(distance, 1e-5F)); };
    PanelWallB({u"F"_s, u"F"_s, u"F"_s});
    // Both walls are cut 0.3 from one end and 0.4 from the other, but B starts at the opposite end
    // with its normal reversed. The first distance is 0.3 - 0.69925 = -0.39925 for D and 0.4 -
    // 0.69925 = -0.29925 for B.
    EXPECT_THAT(GetCuttingPlanes(Definition(ComponentType::WallD), *design),
                ElementsAre(plane({0, 0, -1}, 0.3F - HalfDepth), plane({0, 0, -1}, HalfDepth - 0.4F)));
    EXPECT_THAT(GetCuttingPlanes(Definition(ComponentType::WallB), *design),
                ElementsAre(plane({0, 0, 1}, 0.4F - HalfDepth), plane({0, 0, 1}, HalfDepth - 0.3F)));

    BecomeProduct(u"home"_s);
    // For home, wall B has the same two planes in swapped order, and ElementsAre makes that order
    // count.
    EXPECT_THAT(GetCuttingPlanes(Definition(ComponentType::WallB), *design),
                ElementsAre(plane({0, 0, 1}, HalfDepth - 0.3F), plane({0, 0, 1}, 0.4F - HalfDepth)));
    EXPECT_THAT(GetPanelGapPositions(*design, Definition(ComponentType::WallB)).at(LeftCenterTrim),
                IsAt(0.3F - HalfDepth, 0, 0));
}

TEST_F(PlacementRules, AWholeWallGetsTheTrimsOfItsFinish)
{
    // Wall C answers with three cuts, of which two become joints: 30 gives 0.3 - 0.79977 =
    // -0.49977, 100 gives 1 - 0.79977 = 0.20023, and 140 adds no trim. The other walls have one
    // cut, which yields a single CenterTrim.
    UseRules(R"({"wallPanels": {"if": [{"==": [{"var": "WALL"}, "C"]}, [30, 100, 140], [70]]}})");
    EXPECT_THAT(Trims(ComponentType::WallC, u"GAP"_s),
                ElementsAre(Trim(LeftCornerTrim, {-HalfWidth, 0, 0}), Trim(LeftCenterTrim, {0.3F - HalfWidth, 0, 0}),
                            Trim(RightCenterTrim, {1 - HalfWidth, 0, 0}), Trim(RightCornerTrim, {HalfWidth, 0, 0})));
    EXPECT_THAT(Trims(ComponentType::WallD, u"LL3"_s),
                ElementsAre(Trim(LeftCornerTrim, {HalfDepth, 0, 0}), Trim(CenterTrim, {0.7F - HalfDepth, 0, 0}),
                            Trim(RightCornerTrim, {-HalfDepth, 0, 0})));
    EXPECT_THAT(Trims(ComponentType::WallC, u"LL3"_s), IsEmpty());
    EXPECT_THAT(Trims(ComponentType::WallD, u"GAP"_s), IsEmpty());
    // Forcing places the list although the finish of wall D does not call for it: two corners and
    // the centre joint.
    EXPECT_THAT(Trims(ComponentType::WallD, u"GAP"_s, true), SizeIs(3));

    product->extraFeatures.append(u"mandatoryPanelLists"_s);
    EXPECT_THAT(Trims(ComponentType::WallC, u"LL3"_s), SizeIs(4));
    BecomeProduct(u"home"_s);
    EXPECT_THAT(Trims(ComponentType::WallD, u"LL3"_s), IsEmpty());
}

TEST_F(PlacementRules, AJointOfASplitWallTakesAListWhenEitherPanelDoes)
{
    PanelWallB({u"OAK"_s, u"F"_s, u"F"_s});
    // The joint between the oak panel and its neighbour goes to LL3 and is then left out of GAP,
    // so the two lists share the four trims without overlap.
    EXPECT_THAT(Trims(ComponentType::WallB, u"LL3"_s), ElementsAre(Key(LeftCornerTrim), Key(LeftCenterTrim)));
    EXPECT_THAT(Trims(ComponentType::WallB, u"GAP"_s), ElementsAre(Key(RightCenterTrim), Key(RightCornerTrim)));

    Choice(ComponentType::WallB).parts.resize(1);
    EXPECT_THAT(Trims(ComponentType::WallB, u"LL3"_s), SizeIs(4)) << "the missing panels show the wall's own oak";
}

TEST_F(PlacementRules, HorizontalPanelingReplacesTheVerticalJoints)
{
    design->panelOrientation = u"HOR"_s;
    const Placements trims = Trims(ComponentType::WallB, u"LL3"_s);
    // The corner trims stay while the centre joints give way to horizontal ones, at 0.6 and 1.8, a
    // quarter and three quarters of the 2.4 height.
    EXPECT_THAT(trims, ElementsAre(Key(LeftCornerTrim), Key(RightCornerTrim),
                                   Trim(LowerHorizontalTrim, {HalfDepth, 0.6F, 0.008F}), Key(MiddleHorizontalTrim),
                                   Trim(UpperHorizontalTrim, {HalfDepth, 1.8F, 0.008F})));
    EXPECT_THAT(trims.at(LeftCornerTrim).rotation, IsTurned(-90, -180, 0));
    EXPECT_THAT(trims.at(LowerHorizontalTrim).rotation, IsTurned(0, -180, 0));
    EXPECT_THAT(trims.at(LowerHorizontalTrim).scale, IsAt(1, 1, HalfDepth / 1.2F));

    BecomeProduct(u"add-on-deco"_s);
    EXPECT_THAT(Trims(ComponentType::WallC, u"GAP"_s),
                AllOf(Contains(Trim(SkirtingHorizontalTrim, {-HalfWidth, 0.075F, -0.008F})),
                      Contains(Trim(CeilingHorizontalTrim, {-HalfWidth, 2.4F, -0.008F}))));
}

TEST_F(PlacementRules, AFullHeightCopHasAJointOnEitherSide)
{
    BecomeProduct(u"add-on-deco"_s);
    Choice(ComponentType::COP).component = u"WQP733"_s;
    // The two joints lie 0.1 to either side of 0.3 - HalfDepth. Wall D, which does not hold the
    // COP, keeps its usual four trims.
    EXPECT_THAT(Trims(ComponentType::WallB, u"LL3"_s),
                AllOf(Contains(Trim(FullHeightCopLeftTrim, {0.2F - HalfDepth, 0, 0})),
                      Contains(Trim(FullHeightCopRightTrim, {0.4F - HalfDepth, 0, 0}))));
    EXPECT_THAT(Trims(ComponentType::WallD, u"LL3"_s), SizeIs(4));

    Choice(ComponentType::COP).positions = QStringList{u"D2"_s};
    EXPECT_THAT(Trims(ComponentType::WallD, u"LL3"_s), SizeIs(4));
    EXPECT_THAT(platform.log.Problems(), ElementsAre(u"COP position has no value to place vertical lists"_s));
}

} // namespace
} // namespace Helvard::Testing
