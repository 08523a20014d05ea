/*
 * Checks the wording of a design's specification: one line of text for each kind of choice, and
 * the name of the design. The fixture fills a data store with a tiny product, translation keys and
 * two custom finishes. Each case then sets a design parsed from JSON as the current one and reads
 * the specification made from that store. With texts standing as their own keys, an expected
 * string shows which key was looked up and how the parts were joined.
 */
#include "scene/screenshots/Specification.h"

#include "app/localization/LocalizationController.h"
#include "data/catalogue/Product.h"
#include "data/design/ComponentVisualization.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "support/Printers.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace Helvard {
namespace {

/// No language is loaded, so every text is its own key.
class SpecificationTest : public testing::Test, public Testing::TestPlatform {
protected:
    // The ids are chosen to cover the ways a finish gets its name. F has a translation key, SN1 is
    // in the product, "photo" is named by its material, and "mix" refers to SN1 and to SN2, which
    // the product does not list.
    SpecificationTest()
    {
        const Data::ProductPtr product = Data::Product::FromJson(R"({"id": "p",
            "components": [{"id": "COP1", "componentFamily": "fam"}],
            "componentFamilies": [{"id": "fam", "name": "family"}],
            "finishes": [{"id": "SN1"}], "themes": [{"id": "classic", "name": "theme-classic"}]})");
        product->PopulateDictionariesNow();
        data.SetSelectedProduct(product);
        data.SetComponentTranslationKeys({{"F", "steel"}, {"HR1", "round-rail"}});
        data.LoadCustomData(
            {std::make_shared<Data::Finish>(Data::Finish{.id = "photo", .materials = {"WOOD"}, .custom = true}),
             std::make_shared<Data::Finish>(Data::Finish{.id = "mix", .finishes = {"SN1", "SN2"}, .mixed = true})},
            {}, {});
    }

    /// The text of the line for the design's only choice, or "hidden".
    QString Line(const QByteArray& type, const QByteArray& choice, const QByteArray& design = R"("appVersion": "2.2")")
    {
        // An empty `choice` gives a design without components, which is how the cases for "nothing
        // chosen" are made. `design` must hold at least one field, since a comma follows it in the
        // JSON.
        const QByteArray choices = choice.isEmpty() ? "" : R"({"componentType": ")" + type + "\", " + choice + '}';
        data.SetCurrentDesign(Data::Design::FromJson('{' + design + R"(, "components": [)" + choices + "]}"));
        const auto lines = Specification::Of(data).lines;
        // Takes the first line of the type; a type without a line counts as hidden.
        const auto line = std::ranges::find(lines, QString(type), &SpecificationLine::componentType);
        return line == lines.end() ? "hidden" : line->text;
    }

    Controllers::LocalizationController localization;
    Data::DataStore data;
};

TEST_F(SpecificationTest, WordsEachKindOfChoice)
{
    // What an absent choice reads as depends on the type: the handrail says not selected, the
    // skirting says none, and the media screen has no line. The parts of wall C replace its own
    // finish F, with "&" before the last, and the custom finish there carries no code in brackets.
    const std::vector<std::array<const char*, 3>> cases{
        {"TYP_CAR_HANDRAIL", R"("component": "HR1", "finish": "F")", "round-rail, steel"},
        {"TYP_CAR_HANDRAIL", "", "ui-general-not-selected"},
        {"TYP_CAR_MEDIASCREEN", "", "hidden"},
        {"TYP_CAR_WALL_ADD_DECO_PACKAGE", R"("component": "DECO0")", "hidden"},
        {"TYP_CAR_SKIRTING", "", "ui-general-none"},
        {"TYP_CAR_WALL_B", R"("component": "WALLB", "finish": "F")", "steel (F)"},
        {"TYP_CAR_WALL_B", R"("component": "WALLB", "finish": "none")", "ui-general-none"},
        {"TYP_CAR_WALL_C",
         R"("component": "WALLC", "finish": "F", "parts": [{"finish": "A"}, {"finish": "photo"}, {"finish": "B"}])",
         "finish-A (A), material-WOOD & finish-B (B)"},
        {"TYP_COP_PRODUCT_1", R"("component": "COP1")", "family, component-COP1"},
        {"TYP_CAR_FLOORING", R"("component": "FLOOR", "finish": "SN1")", "finish-SN1"},
        {"TYP_CAR_FLOORING", R"("component": "FLOOR", "finish": "gone")", "gone (gone)"},
        {"TYP_CAR_FLOORING", R"("component": "FLOOR", "finish": "mix")",
         "ui-mobile-share-image-mixed-prefix: finish-SN1 (SN1) & finish-SN2 (SN2)"},
        {"TYP_CAR_CEILING",
         R"("component": "C1", "finish": "F", "parts": [{"type": "COL_CAR_CEILING_LIGHT", "finish": "WARM"}])",
         "component-C1, steel, ui-ceiling-spot-color: finish-WARM"},
    };
    for (const auto& [type, choice, expected] : cases)
        EXPECT_EQ(Line(type, choice), QString(expected)) << choice;
}

TEST_F(SpecificationTest, ADesignHasOneNameWhateverBecameOfIt)
{
    struct Case {
        const char* fields;
        bool usersOwn;
        const char* name;
    };
    // The theme goes in front only for designs that are not the user's own. An unknown theme shows
    // its id, and an empty one leaves out the comma too.
    const std::vector<Case> cases{
        {R"("name": "design-library", "theme": "classic")", false, "theme-classic, design-library"},
        {R"("name": "design-library", "theme": "gone")", false, "gone, design-library"},
        {R"("name": "design-library", "theme": "")", false, "design-library"},
        {R"("name": "Lobby car A", "theme": "classic")", true, "Lobby car A"},
    };
    for (const auto& [fields, usersOwn, name] : cases) {
        const Data::DesignPtr design = Data::Design::FromJson('{' + QByteArray(fields) + '}');
        design->isCustomDesign = usersOwn;
        // Set in each case, so the expected names also show that unsaved changes leave no mark on
        // the name.
        design->unsaved = true;
        data.SetCurrentDesign(design);
        EXPECT_EQ(Specification::Of(data).designName, QString(name)) << fields;
        // The name is worded in two places, which must agree.
        EXPECT_EQ(DisplayName(*design, data.SelectedProduct().get()), QString(name)) << fields;
    }
}

TEST_F(SpecificationTest, LegacyDesignsOmitTheCopFamilyAndThroughCarsTheirWalls)
{
    // The third argument replaces the default design fields. An empty app version marks a legacy
    // design, which drops "family, " from the cop's line; the car type in the next check takes the
    // place of the version field altogether.
    EXPECT_EQ(Line("TYP_COP_PRODUCT_1", R"("component": "COP1")", R"("appVersion": "")"), "component-COP1");
    EXPECT_EQ(Line("TYP_CAR_WALL_B", R"("component": "WALLB", "finish": "F")", R"("carType": "TTC")"), "hidden");
}

} // namespace
} // namespace Helvard
