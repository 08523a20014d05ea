/*
 * Checks the rules that complete, correct and restrict a car design: its doors, display, laminate
 * list, buttons, COP positions and mirrors. The tests share the design, product, store and log of
 * the fixture and change them in place, so later expectations in a test build on the edits before
 * them. Most tests call one rule function and read the result back as a short text of components
 * and finishes, which pins the order as well as the content.
 */
#include "RulesFixture.h"

#include "rules/Rules.h"

using namespace testing;

namespace Helvard::Testing {
namespace {

using namespace Data;
using namespace Data::Rules;

// GoogleTest makes a new fixture for each test, and the constructor loads the default rules again,
// so a rule set that one test puts in place does not reach the next.
class DesignRules : public RulesFixture {
protected:
    DesignRules() { UseRules(); }

    /// "component:finish" for each choice of the types, in the order of the types.
    std::string Choices(const QStringList& types) const
    {
        // The outer loop runs over the types, so the order follows the argument and not the
        // design. A type without a choice adds nothing, which is how a removed wall shows up, and
        // a type with two choices adds both.
        QStringList texts;
        for (const QString& type : types) {
            for (const ComponentVisualizationPtr& choice : design->components) {
                if (choice->componentType == type)
                    texts.append(u"%1:%2"_s.arg(choice->component, choice->Finish()));
            }
        }
        return texts.join(u' ').toStdString();
    }

    std::string PartsOf(const QString& type) const
    {
        QStringList texts;
        for (const PartPtr& part : Choice(type).parts)
            texts.append(part->component);
        return texts.join(u' ').toStdString();
    }
};

TEST_F(DesignRules, ABlankDesignIsEditedValidatedCompletedAndReadBack)
{
    // An ASSERT, since the next line uses the found design at once and could not go on without it.
    ASSERT_TRUE(product->CreateEmptyDesign());
    // The edits go to a copy, so the blank design that the product holds stays as it was made.
    design = product->FindDesign(Design::EmptyDesignId)->CreateCopy();
    store.SetCurrentDesign(design);
    EXPECT_THAT(Choice(ComponentType::COP).positions, ElementsAre(u"B2"_s)) << "the rules forbid A1";

    // Only one component and one finish are unavailable, so each validation answers with one
    // entry: RETIRED gives way to CL2 and SLATE to F, while OAK stays.
    Choice(ComponentType::WallB).finish = u"OAK"_s;
    Choice(ComponentType::WallC).finish = u"SLATE"_s;
    Choice(ComponentType::Ceiling).component = u"RETIRED"_s;
    Choice(ComponentType::COP).component = u"COP1"_s;
    design->carType = u"TTC"_s;
    EXPECT_THAT(design->ValidateComponentAvailability(), SizeIs(1));
    EXPECT_THAT(design->ValidateFinishAvailability(), SizeIs(1));
    EXPECT_EQ(Choices({ComponentType::WallB, ComponentType::WallC, ComponentType::Ceiling}), "WALLB:OAK WALLC:F CL2:F");

    // The lambda captures the design pointer by reference, so a later call works on whatever
    // design is current then, here the one read back from JSON.
    const auto complete = [&] {
        for (const auto step : {AddCorrectDoorsToDesign, AddCorrectDisplayTypeToDesign, AddCorrectLaminateListToDesign,
                                AddCorrectButtonsToDesign})
            step(*design, *product);
        return design->ToJson();
    };
    const QByteArray written = complete();
    // Wall C is asked for but not listed, because a TTC car has a door at the back.
    EXPECT_EQ(Choices({ComponentType::WallC, ComponentType::DoorC, ComponentType::LaminateList}), "1C:none LL3:LL3");
    EXPECT_EQ(PartsOf(ComponentType::COP), "LCD TWO square OFF GOLD");

    // Equal JSON after reading shows that writing loses nothing that is written, and completing it
    // again shows that the four steps leave a finished design alone.
    design = Design::FromJson(written);
    store.SetCurrentDesign(design);
    EXPECT_EQ(design->ToJson(), written);
    EXPECT_EQ(complete(), written) << "a complete design stays as it is";
}

TEST_F(DesignRules, AStoredPhotoFinishSurvivesValidationOnAWall)
{
    // The finish must be in the store before validation. Wall B then keeps it, while wall D names
    // one that the store lacks and falls back to F. Wall A keeps even an unknown finish.
    store.LoadCustomData({std::make_shared<Finish>(Finish{.id = u"photo"_s, .custom = true})}, {}, {});
    Choice(ComponentType::WallB).finish = u"photo"_s;
    Choice(ComponentType::WallD).finish = u"deleted-photo"_s;
    Choice(ComponentType::WallA).finish = u"anything"_s;

    design->ValidateFinishAvailability();
    EXPECT_EQ(Choices({ComponentType::WallA, ComponentType::WallB, ComponentType::WallD}),
              "WALLA:anything WALLB:photo WALLD:F");
}

TEST_F(DesignRules, TheCarTypeDecidesWhatClosesTheBack)
{
    // Each call starts from the walls and doors that the call before left. So wall C, gone after
    // TTC, comes back with the finish F and not with its earlier one.
    const auto after = [&](const QString& carType) {
        design->carType = carType;
        AddCorrectDoorsToDesign(*design, *product);
        return Choices({ComponentType::WallA, ComponentType::DoorA, ComponentType::WallC, ComponentType::DoorC});
    };
    EXPECT_EQ(after(u"TTC"_s), "WALLA:GOLD 1C:GOLD 1C:GOLD");
    EXPECT_EQ(after(u"GLASS"_s), "WALLA:GOLD 1C:GOLD");
    design->carShape = u"SQUARE"_s;
    EXPECT_EQ(after(u"SINGLE"_s), "WALLA:GOLD 2L:GOLD WALLC:F") << "the rules reject 1C in a square car";
    EXPECT_EQ(after(u"TTC_ENA"_s), "WALLA:F 0L:GOLD 0R:GOLD");
    // Checked before the unknown type is tried, so that the message expected below can only come
    // from ROUND.
    EXPECT_THAT(platform.log.Problems(), IsEmpty());

    after(u"ROUND"_s);
    EXPECT_THAT(platform.log.Problems(), ElementsAre(u"Unknown car type ROUND"_s));
}

TEST_F(DesignRules, TheWallFinishesDecideTheLaminateList)
{
    // The list of one call is still in the design at the next, so the empty answer for F panels
    // and GOLD shows that the step also removes a list.
    const auto listFor = [&](const QStringList& panelsOfB, const QString& wallD) {
        PanelWallB(panelsOfB);
        Choice(ComponentType::WallD).finish = wallD;
        AddCorrectLaminateListToDesign(*design, *product);
        return Choices({ComponentType::LaminateList});
    };
    EXPECT_EQ(listFor({u"OAK"_s, u"F"_s, u"OAK"_s}, u"OAK"_s), "LL3:LL3");
    EXPECT_EQ(listFor({u"F"_s, u"F"_s, u"F"_s}, u"GOLD"_s), "");
    EXPECT_EQ(listFor({u"OAK"_s, u"WHITE"_s, u"ASH"_s}, u"OAK"_s), "LL2:LL2");
    EXPECT_EQ(listFor({u"F"_s, u"F"_s, u"ASH"_s}, u"OAK"_s), "LL1:LL1");
    EXPECT_EQ(Choice(ComponentType::LaminateList).positions.join(u""), u"ABCD"_s);

    BecomeProduct(u"cirrel"_s);
    EXPECT_EQ(listFor({u"F"_s, u"F"_s, u"F"_s}, u"F"_s), "LL1:LL1") << "the user's own choice stays";
}

TEST_F(DesignRules, CopsGetADisplayAndButtons)
{
    ComponentVisualization& second = Add(u"COP1"_s, ComponentType::COP2, u"D1"_s);
    AddCorrectDisplayTypeToDesign(*design, *product);
    EXPECT_EQ(second.parts.at(0)->ToString(), u"TYP_COP_2 - LCD - WHITE"_s);

    // The display is replaced, but the braille part after it is kept. That part is also why the
    // default rules later add TWO, square and GOLD to this COP but no OFF.
    second.parts = {std::make_shared<Part>(u"RETIRED"_s, ComponentType::COP2, u"WHITE"_s),
                    std::make_shared<Part>(u"ON"_s, ComponentType::BRAILLE, QString())};
    AddCorrectDisplayTypeToDesign(*design, *product);
    EXPECT_EQ(PartsOf(ComponentType::COP2), "LCD ON") << "the first COP shows an offered display, the second not";
    UseRules(R"({"buttonOptions": []})");
    AddCorrectButtonsToDesign(*design, *product);
    EXPECT_EQ(PartsOf(ComponentType::COP), "LCD ONE round OFF none");
    EXPECT_EQ(PartsOf(ComponentType::COP2), "LCD ON") << "without options the second COP is not touched";

    UseRules();
    AddCorrectButtonsToDesign(*design, *product);
    EXPECT_EQ(PartsOf(ComponentType::COP2), "LCD ON TWO square GOLD");

    // The indexes rely on the order display, button, shape, braille, finish that the steps above
    // have left.
    Choice(ComponentType::COP).parts.at(0)->component = u"RETIRED"_s;
    Choice(ComponentType::COP).parts.at(3)->component = u"ON"_s;
    AddCorrectDisplayTypeToDesign(*design, *product);
    EXPECT_EQ(PartsOf(ComponentType::COP), "LCD TWO square ON GOLD") << "the user's buttons and braille stay";

    // The first input has three entries instead of four, the second an empty list within its first
    // entry, the third nothing in its second and third.
    for (const char* malformed :
         {R"({"buttonOptions": [[["ONE"]], [["round"]], []]})", R"({"buttonOptions": [[[]], [["round"]], [], []]})",
          R"({"buttonOptions": [[["ONE"]], [], [], []]})"}) {
        UseRules(malformed);
        EXPECT_THROW(AddCorrectButtonsToDesign(*design, *product), Failure) << malformed;
    }
}

TEST_F(DesignRules, AButtonOptionThatIsNotTextLeavesItsSettingAsItWas)
{
    AddCorrectButtonsToDesign(*design, *product);
    EXPECT_EQ(PartsOf(ComponentType::COP), "TWO square OFF GOLD");

    // The number, the null and the boolean give three warnings in all, and the empty last entry
    // gives none.
    UseRules(R"({"buttonOptions": [[[2]], [[null]], [true], []]})");
    AddCorrectButtonsToDesign(*design, *product);
    EXPECT_EQ(PartsOf(ComponentType::COP), "TWO square OFF GOLD");
    EXPECT_THAT(platform.log.Messages(LogLevel::Warning), SizeIs(3));
}

TEST_F(DesignRules, CopPositions)
{
    // Positions are joined by spaces in the order expected. An empty match stands for no preferred
    // position.
    struct Case {
        const char* product;
        const char* shape;
        const char* carType;
        const char* cop;
        bool paneled;
        const char* valid;
        const char* match;
    };
    // Panels on wall B leave the valid positions of WQL330FH in a WIDE car alone but move the
    // preferred one from B2 to A1.
    for (const Case& c : std::initializer_list<Case>{
             {"lift", "DEEP", "SINGLE", "WQL330FH", false, "B1 B2 BX D1 D2 DX", "B2"},
             {"lift", "WIDE", "SINGLE", "WQL330FH", false, "A1 A2 B1 B2 BX C1 C2 D1 D2 DX", "B2"},
             {"lift", "WIDE", "SINGLE", "WQL330FH", true, "A1 A2 B1 B2 BX C1 C2 D1 D2 DX", "A1"},
             {"lift", "WIDE", "SINGLE", "WQL330PH", true, "", ""},
             {"lift", "WIDE", "SINGLE", "cop-none", true, "C1 C2", ""},
             {"lift", "WIDE", "TTC", "WQL330SWING", false, "A1 A2", ""},
             {"brenvo-ena", "WIDE_ENA_19_16_24", "SINGLE", "COP1", false, "A1 A2", "A1"},
             {"cirrel", "CIRREL_11_10_21", "SINGLE", "COP1", false, "B1 B2 D1 D2", "B1"},
             {"home", "HOMELIFT_9_12_24", "TTC", "COP1", false, "B2 D1", "D1"},
             {"home", "HOMELIFT_9_12_24", "SINGLE", "WQL330HOME", true, "D1", "D1"},
         }) {
        SCOPED_TRACE(Message() << c.product << ' ' << c.shape << ' ' << c.cop);
        BecomeProduct(QString::fromUtf8(c.product));
        design->carShape = QString::fromUtf8(c.shape);
        design->carType = QString::fromUtf8(c.carType);
        // The rows share one design, so the panels of an earlier row must go first.
        Choice(ComponentType::WallB).parts.clear();
        if (c.paneled)
            PanelWallB({u"F"_s, u"F"_s, u"F"_s});
        const QString cop = QString::fromUtf8(c.cop);
        EXPECT_EQ(CopPositionCompatiblity::GetValidPositions(cop, *design).join(u' ').toStdString(), c.valid);
        EXPECT_EQ(CopPositionCompatiblity::RulesMatchCopPreference(cop, *design).value_or(QString()).toStdString(),
                  c.match);
    }
}

TEST_F(DesignRules, MirrorsAndDiagonalDoorsTakeCopPositions)
{
    Add(u"DECO3"_s, ComponentType::DecoPackage);
    EXPECT_EQ(CopPositionCompatiblity::GetValidPositions(u"COP1"_s, *design).join(u' '), u"B2 BX D1 DX"_s);

    BecomeProduct(u"brenvo-ena"_s);
    Choice(ComponentType::DoorA).component = u"0L"_s;
    EXPECT_EQ(CopPositionCompatiblity::GetValidPositions(u"COP1"_s, *design).join(u' '), u"A1"_s);
}

TEST_F(DesignRules, SwingCopsAndEnaProductsControlTheFrontWall)
{
    EXPECT_FALSE(DoesCOPControlAWallFinish(*design, *product));
    Choice(ComponentType::COP).component = u"COP2"_s;
    EXPECT_TRUE(DoesCOPControlAWallFinish(*design, *product));
    // An unlisted COP answers false, so the true answer after the switch to brenvo-ena comes with
    // the product and not with another COP.
    Choice(ComponentType::COP).component = u"UNLISTED"_s;
    EXPECT_FALSE(DoesCOPControlAWallFinish(*design, *product));
    BecomeProduct(u"brenvo-ena"_s);
    EXPECT_TRUE(DoesCOPControlAWallFinish(*design, *product));
}

TEST_F(DesignRules, MirrorsNeedAPlainBackWall)
{
    ComponentVisualization& deco = Add(u"DECO0"_s, ComponentType::DecoPackage);
    EXPECT_TRUE(DesignCanHaveMirrors(*design, *product));
    deco.component = u"DECO1"_s;
    EXPECT_FALSE(DesignCanHaveMirrors(*design, *product));
    // Put back to the allowed value, so that the last answer is false because of the finish of
    // wall C alone.
    deco.component = u"DECO0"_s;
    Choice(ComponentType::WallC).finish = u"ART"_s;
    EXPECT_FALSE(DesignCanHaveMirrors(*design, *product));
}

} // namespace
} // namespace Helvard::Testing
