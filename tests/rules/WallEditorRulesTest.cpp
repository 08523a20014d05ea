/*
 * Checks which walls can be paneled, which panels, materials and extra finishes are offered, and
 * which walls a finish goes to. Many of these questions take the wall from the store's selected
 * component type, so Editing sets it and hands back the store. The selection stays until the next
 * such call, and a question asked with the bare store is about the wall last named.
 */
#include "RulesFixture.h"

#include "rules/UiRules.h"

using namespace testing;

namespace Helvard::Testing {
namespace {

using namespace Data;
using namespace Data::UiRules::Wall;

class WallEditorRules : public RulesFixture {
protected:
    const IDataContext& Editing(const QString& wall)
    {
        store.SetSelectedComponentType(wall);
        return store;
    }

    /// "id:number of finishes" for each material offered.
    std::string Materials(const QString& wall)
    {
        QStringList texts;
        for (const GenericComponent& material : ArrangeMaterialCategories(Editing(wall)))
            texts.append(u"%1:%2"_s.arg(material.id).arg(material.finishes.size()));
        return texts.join(u' ').toStdString();
    }
};

TEST_F(WallEditorRules, OnlyWideWallsCanBePaneled)
{
    using enum WallExtraFeature;
    // Braces evaluate their entries from left to right, so wall D is selected and asked before
    // wall C is selected. As plain function arguments, the two selections could get in each
    // other's way.
    const auto features = [&] {
        return std::pair{GetWallExtraFeature(Editing(ComponentType::WallD)),
                         GetWallExtraFeature(Editing(ComponentType::WallC))};
    };
    product->wallEditor.decorativeMirrors = true;
    EXPECT_THAT(features(), Pair(Paneling, Paneling));
    // The changes add up from here to the end of the test; each expectation holds only on top of
    // the earlier ones.
    design->carShape = u"DEEP"_s;
    EXPECT_THAT(features(), Pair(None, DecoPackage));
    BecomeProduct(u"home"_s);
    EXPECT_THAT(features(), Pair(Paneling, DecoPackage));
    product->businessSpecification.market = u"INDIA"_s;
    EXPECT_THAT(features(), Pair(None, None));
    product->wallEditor.mixableWallFinishes = false;
    EXPECT_THAT(features(), Pair(None, DecoPackage));
}

TEST_F(WallEditorRules, TheOfferedSelectionsCoverTheirPanels)
{
    // Gives the number of editable panels, then the panels of each option. "3 C1+CX+C2 CX C1+C2"
    // offers all three, the middle one, or the outer two. "0  " ends in two spaces because two
    // options have no panels.
    const auto covered = [&](const QString& wall) {
        QStringList texts{QString::number(GetNumberOfEditablePanels(Editing(wall)))};
        for (const WallPanelSelection selection : GetWallPanelOptions(store))
            texts.append(GetPartIdsForWall(store, selection).join(u'+').remove(u"CAR_WALL_STRUCTURE_"_s));
        return texts.join(u' ').toStdString();
    };
    EXPECT_EQ(covered(ComponentType::WallB), "3 B1 BX B2");
    EXPECT_EQ(covered(ComponentType::WallC), "3 C1+CX+C2 CX C1+C2");
    BecomeProduct(u"home"_s);
    EXPECT_EQ(covered(ComponentType::WallD), "2 D1 DX+D2");
    EXPECT_EQ(covered(ComponentType::WallC), "0  ");
}

TEST_F(WallEditorRules, MaterialsFollowTheWallAndItsDecoPackage)
{
    store.LoadCustomData({std::make_shared<Finish>(Finish{.id = u"photo"_s, .custom = true}),
                          std::make_shared<Finish>(Finish{.id = u"mix"_s, .custom = true, .mixed = true})},
                         {}, {});
    // Two custom finishes are loaded, one of them mixed, but only one is offered. GLASS stays in
    // the list even with no finishes.
    EXPECT_EQ(Materials(ComponentType::WallC), "STEEL:2 LAMINATES:3 GLASS:0 DECOGLASS:1 custom:1");
    EXPECT_THAT(product->componentsData.walls.materials.at(2).finishes, SizeIs(1)) << "the catalogue is untouched";

    product->wallEditor.customWallImport = false;
    ComponentVisualization& deco = Add(u"DECO1"_s, ComponentType::DecoPackage);
    EXPECT_EQ(Materials(ComponentType::WallB), "STEEL:2 LAMINATES:3");
    EXPECT_EQ(Materials(ComponentType::WallC), "DECOGLASS:1");
    // The reference leads into the design, so this swaps the package in place. DECO1 had limited
    // wall C to DECOGLASS and left wall B alone.
    deco.component = u"DECO2"_s;
    EXPECT_EQ(Materials(ComponentType::WallC), "STEEL:2 LAMINATES:3");
}

TEST_F(WallEditorRules, FilteringSparesTheCurrentFinish)
{
    UseRules();
    // A copy, so filtering leaves the catalogue as it was. One of three laminates goes; ASH,
    // passed as the current finish, stays.
    GenericComponent laminates = product->componentsData.walls.materials.at(1);
    FilterFinishes(store, ComponentType::WallB, laminates, u"ASH"_s);
    EXPECT_THAT(laminates.finishes,
                ElementsAre(Field(&ComponentDataFinish::id, u"ASH"_s), Field(&ComponentDataFinish::id, u"WHITE"_s)));
    EXPECT_TRUE(platform.log.Has(LogLevel::Warning, u"Filtered 1 finishes from LAMINATES"_s));
}

TEST_F(WallEditorRules, FramesAndListsAreExtraSelections)
{
    EXPECT_FALSE(TryAddExtraFinishSelections(Editing(ComponentType::WallC)));
    EXPECT_FALSE(TryAddExtraFinishComponentSelections(*product));

    design->carShape = u"WIDE_ENA_20_13_24"_s;
    // Wall C is still selected from the first line of the test.
    EXPECT_THAT(TryAddExtraFinishSelections(store), Optional(FieldsAre(SizeIs(2), u"GLASS"_s)));
    EXPECT_EQ(GetExtraFinishTargetComponentType(store), ComponentType::GlassWallFrame);
    EXPECT_EQ(GetExtraFinishTargetComponentType(Editing(ComponentType::WallB)), ComponentType::WallB);

    BecomeProduct(u"cirrel"_s);
    EXPECT_THAT(TryAddExtraFinishComponentSelections(*product), Optional(FieldsAre(SizeIs(1), u"LAMINATES"_s)));
    EXPECT_EQ(GetExtraFinishTargetComponentType(store), ComponentType::LaminateList);
}

TEST_F(WallEditorRules, AFinishMayApplyToSeveralWalls)
{
    Editing(ComponentType::WallD);
    EXPECT_THAT(GetTargetWallTypes(), ElementsAre(ComponentType::WallD));
    // Either wall D is the only target or, for this product without a wall selector, B joins it;
    // the car type TTC raises the number to three.
    BecomeProduct(u"add-on-deco"_s);
    product->wallEditor.wallSelector = false;
    EXPECT_THAT(GetTargetWallTypes(), ElementsAre(ComponentType::WallB, ComponentType::WallD));
    design->carType = u"TTC"_s;
    EXPECT_THAT(GetTargetWallTypes(), SizeIs(3));
}

} // namespace
} // namespace Helvard::Testing
