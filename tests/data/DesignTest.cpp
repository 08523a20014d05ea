/*
 * Checks what a Design does with its component choices: writing and reading them as JSON,
 * comparing, replacing and copying them, and checking them against the product and the rules. The
 * fixture selects a small product in a store and works on the store's current design.
 * ScriptedRules refuses the ids a test lists in rejected, which steers the finish checks, and the
 * captured log shows what was reported. The last tests cover screenshots and the contact request
 * built from a design.
 */
#include "ScriptedRules.h"
#include "data/design/ContactData.h"
#include "platform/core/BuildInfo.h"
#include "support/SmallProduct.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace Helvard::Data {
namespace {

using namespace Testing;
using testing::ElementsAre;

class DesignTest : public testing::Test {
protected:
    TestPlatform platform;
    ScriptedRules rules;
    DataStore store;
    // Selecting comes before the next line, which takes the current design of the store. Swapping
    // the two members would read it too early.
    ProductPtr product = SelectSmallProduct(store);
    DesignPtr design = store.CurrentDesign();
};

TEST_F(DesignTest, WritesEveryKeyInOrder)
{
    Design bare;
    bare.AddComponent(Choice(u"c"_s, u"t"_s, u"f"_s, {u"A1"_s}));
    bare.components[0]->parts = {std::make_shared<Part>(u"p"_s, u"g"_s)};
    bare.AddImagePath(ScreenshotType::Preview, u"old.png"_s);
    // A type holds one path, so the second call replaces old.png instead of adding a pair.
    bare.AddImagePath(ScreenshotType::Preview, u"new.png"_s);

    // The text is compared byte for byte, so key order counts, and keys with empty values are
    // written too. A new key in the JSON has to be added here at its exact place.
    EXPECT_EQ(
        bare.ToJson(),
        R"({"id":"","sapId":"","translationKey":"","baselineId":"","theme":"","name":"","backWallPanelingType":0,)"
        R"("carShape":"","carType":"","image":{"url":""},"mobileImage":{"url":""},"panelOrientation":"",)"
        R"("product":"","productId":"","extraFeatures":[],"components":[{"component":"c","componentType":"t",)"
        R"("finish":"f","positions":["A1"],"parts":[{"type":"p","finish":"g","component":"","componentType":"",)"
        R"("finishingTypes":[]}]}],"project":"","customer":"","wallListComponent":"","country":"",)"
        R"("appVersion":"","imagePathPairs":[{"type":"Preview","path":"new.png"}],)"
        R"("language":{"code":"","language":"","lastPublished":""}})");
}

TEST_F(DesignTest, AChoiceThatWasWrittenAndReadBackIsTheSameChoice)
{
    const DesignPtr original = product->FindDesign(u"oak-room"_s);
    const DesignPtr read = Design::FromJson(original->ToJson());
    EXPECT_EQ(read->ToJson(), original->ToJson());
    // Equal JSON alone would not show that the choices compare equal after reading, so each
    // original is also looked up by value.
    for (const ComponentVisualizationPtr& choice : original->components)
        EXPECT_TRUE(read->HasComponent(*choice)) << choice->ToString().toStdString();
}

TEST_F(DesignTest, ChoicesAreComparedByValue)
{
    const QString type = u"TYP_CAR_HANDRAIL"_s;
    // The design already has this rail at C, D, so an equal choice is refused. D, C counts as a
    // different choice because the order of positions matters, and it is the one left after C, D
    // is removed.
    EXPECT_FALSE(design->AddComponent(Choice(u"RAIL1"_s, type, u"BRUSHED"_s, {u"C"_s, u"D"_s})));
    EXPECT_TRUE(design->AddComponent(Choice(u"RAIL1"_s, type, u"BRUSHED"_s, {u"D"_s, u"C"_s})));
    EXPECT_TRUE(design->RemoveComponent(Choice(u"RAIL1"_s, type, u"BRUSHED"_s, {u"C"_s, u"D"_s})));
    EXPECT_THAT(design->TryGetComponentOfType(type)->positions, ElementsAre(u"D", u"C"));

    // A copy stores the finish that its base only takes from the first panel.
    const ComponentVisualizationPtr panelled = product->designs[0]->TryGetComponent(u"WALLC"_s);
    const ComponentVisualizationPtr copy = panelled->CreateCopy();
    EXPECT_EQ(copy->finish, u"OAK");
    EXPECT_NE(*copy, *panelled);
    EXPECT_EQ(copy->parts, panelled->parts);

    const std::int32_t before = copy->Hash();
    // The hash must take in the finishes of the parts, not just the choice's own fields, and must
    // not be a value kept from the first call.
    copy->parts[1]->finish = u"OAK"_s;
    EXPECT_NE(copy->Hash(), before);
}

TEST_F(DesignTest, ReplacingAppendsAndRemovingKeepsTheOrder)
{
    design->components = {Choice(u"a"_s, u"X"_s, u"1"_s), Choice(u"b"_s, u"Y"_s, u"1"_s),
                          Choice(u"a"_s, u"X"_s, u"2"_s), Choice(u"c"_s, u"Z"_s, u"1"_s)};
    // One letter per choice makes the whole order readable as a single word.
    const auto ids = [&] { return design->GetComponentIds().join(u""_s); };

    design->ReplaceDesignComponent(design->components[1], design->components[1]);
    EXPECT_EQ(ids(), u"abac");
    EXPECT_THAT(platform.log.Problems(), ElementsAre(u"Trying to replace old component with identical one b | Y | 1"));

    // Choice b leaves index 1 and d goes to the end, not into the gap: abac becomes aacd.
    design->ReplaceDesignComponent(design->components[1], Choice(u"d"_s, u"Y"_s, u"1"_s));
    EXPECT_EQ(ids(), u"aacd");
    // The id lies in a choice that the call itself destroys.
    EXPECT_TRUE(design->RemoveComponent(design->components[0]->component));
    // Removing by id takes out every choice with that id, here both a's, and the rest keep their
    // order.
    EXPECT_EQ(ids(), u"cd");
    // The only choice of type Z is c, so cd loses it and gains e at the end.
    design->ReplaceComponentsOfType(u"Z"_s, Choice(u"e"_s, u"Z"_s, u"1"_s));
    EXPECT_EQ(ids(), u"de");
    // The d given here has another finish than the one in the design, yet d is gone afterwards,
    // and f stands at the end: de becomes ef.
    design->ToggleComponent(Choice(u"d"_s, u"Y"_s, u"other"_s));
    design->ToggleComponent(Choice(u"f"_s, u"Y"_s, u"1"_s));
    EXPECT_EQ(ids(), u"ef");
    EXPECT_FALSE(design->AddComponent(nullptr));
}

TEST_F(DesignTest, EditingACopyOrACloneLeavesTheOriginalAlone)
{
    const DesignPtr original = product->FindDesign(u"oak-room"_s);
    original->extraFeatures = {u"feature"_s};
    // Moves the product's id from one field to the other and leaves the first empty, so the copy's
    // Product() below has to fall back on productId.
    original->productId = std::exchange(original->product, {});
    const QByteArray before = original->ToJson();

    const DesignPtr copy = original->CreateCopy();
    EXPECT_EQ(copy->id, u"oak-room_copy");
    // Even a copy of a copy names the first design as its baseline, not the copy it was made from.
    EXPECT_EQ(copy->CreateCopy()->baselineId, u"oak-room");
    EXPECT_EQ(copy->Product(), u"small");
    EXPECT_EQ(copy->appVersion, BuildInfo::Version());
    // A copy starts as a new design, with the running version and no extra features, while a clone
    // must match the original in every written key.
    EXPECT_TRUE(copy->extraFeatures.isEmpty());

    const DesignPtr clone = original->Clone();
    EXPECT_EQ(clone->ToJson(), before);

    // The edits go through the pointers to a part and to a position list. If a copy shared either
    // with the original, the change would show in the original's JSON.
    for (const DesignPtr& edited : {copy, clone}) {
        edited->TryGetComponent(u"WALLC"_s)->parts[0]->finish = u"WHITE"_s;
        edited->TryGetComponent(u"COP1"_s)->positions[0] = u"D1"_s;
    }
    EXPECT_EQ(original->ToJson(), before);
}

TEST_F(DesignTest, UnavailableComponentsAreReplacedOrRemovedAndReported)
{
    // One choice for each outcome: old-cop has a default of its type to take over, old-rail is
    // removed without one, and the landing wall and ceiling-none are kept although the product
    // does not list them.
    design->components = {Choice(u"old-cop"_s, u"TYP_COP_PRODUCT_1"_s, u"x"_s, {u"D1"_s}),
                          Choice(u"old-rail"_s, u"TYP_CAR_BUFFER_RAIL"_s, u"x"_s),
                          Choice(u"any-landing"_s, u"TYP_LANDING_WALL"_s, u"x"_s),
                          Choice(u"ceiling-none"_s, u"TYP_CAR_CEILING"_s, u"none"_s)};
    EXPECT_EQ(design->ValidateComponentAvailability().size(), 2U);
    EXPECT_THAT(design->GetComponentIds(), ElementsAre(u"any-landing", u"ceiling-none", u"COP1"));
    // The replacement goes to the end. It keeps the old position D1 but takes its own default
    // finish, BRUSHED, instead of x.
    EXPECT_EQ(*design->components.back(), *Choice(u"COP1"_s, u"TYP_COP_PRODUCT_1"_s, u"BRUSHED"_s, {u"D1"_s}));
    EXPECT_TRUE(platform.log.Has(LogLevel::Warning,
                                 u"Replaced or removed unavailable components: old-cop -> COP1, old-rail removed"_s));
}

TEST_F(DesignTest, InvalidFinishesGoBackToTheDefaultInPlace)
{
    rules.rejected = {u"gone"_s};
    design->components = {Choice(u"WALLB"_s, u"TYP_CAR_WALL_B"_s, u"gone"_s),
                          Choice(u"WALLD"_s, u"TYP_CAR_WALL_D"_s, u"OAK"_s),
                          Choice(u"unlisted"_s, u"TYP_CAR_HANDRAIL"_s, u"gone"_s)};

    // Both refused finishes are counted. WALLB gets its default, while "unlisted" is no component
    // of the product and ends with "none". The indexes below hold because nothing is moved.
    EXPECT_EQ(design->ValidateFinishAvailability().size(), 2U);
    EXPECT_EQ(design->components[0]->finish, u"BRUSHED");
    EXPECT_EQ(design->components[1]->finish, u"OAK");
    EXPECT_EQ(design->components[2]->finish, u"none");
    EXPECT_TRUE(platform.log.Has(LogLevel::Error, u"Found invalid finishes: WALLB -> gone, unlisted -> gone"_s));
}

TEST_F(DesignTest, ADesignOfAProductThatIsNotLoadedIsLeftAsItIs)
{
    // A refused finish and an unlisted component give both checks something to find, so their
    // empty results show that they stop when the product is not loaded.
    rules.rejected = {u"OAK"_s};
    design->SetProduct(u"other"_s);
    design->AddComponent(Choice(u"unlisted"_s, u"TYP_CAR_HANDRAIL"_s, u"x"_s));
    const QByteArray before = design->ToJson();

    EXPECT_TRUE(design->ValidateComponentAvailability().empty());
    EXPECT_TRUE(design->ValidateFinishAvailability().empty());
    EXPECT_EQ(design->ToJson(), before);
    EXPECT_TRUE(platform.log.Has(LogLevel::Error, u"Product other not available for Finland. Options: small"_s));
}

TEST_F(DesignTest, KnowsWhichScreenshotsItLacks)
{
    using enum ScreenshotType;
    design->AddScreenshot(Front, QImage(2, 2, QImage::Format_RGB32));
    // A second image of a type replaces the first, which is why the width read back is 4 and not
    // 2.
    design->AddScreenshot(Front, QImage(4, 4, QImage::Format_RGB32));

    EXPECT_THAT(design->GetMissingScreenshots(), ElementsAre(Back, Diagonal, Specification, Preview));
    EXPECT_EQ(design->TryGetScreenshots({Front}).value().at(Front).width(), 4);
    // The request is all or nothing: with Back missing, the Front image is not returned either.
    EXPECT_FALSE(design->TryGetScreenshots({Front, Back}));
    EXPECT_EQ(GetScreenshotTypeEnum(u"Specification"_s), Specification);
    // Names are matched with their case, so "front" is not Front.
    EXPECT_EQ(GetScreenshotTypeEnum(u"front"_s), Unknown);
}

TEST_F(DesignTest, TheContactRequestListsEveryChoiceAndLeavesOutWhatIsAbsent)
{
    design->panelOrientation = u"HOR"_s;
    design->components = {Choice(u"2L"_s, u"TYP_DOOR_A"_s, u"OAK"_s, {u"A"_s}),
                          Choice(u"2L"_s, u"TYP_DOOR_C"_s, u""_s)};
    // Fields that are not set stay out of the JSON, but city is set to an empty text and is
    // written. In the choices an empty finish or position list is left out, as the second door
    // shows.
    const ContactData::ContactFormJson form{
        .firstName = u"Aino"_s, .city = u""_s, .design = ContactData::DesignJson(*design)};

    EXPECT_EQ(form.ToJson(false),
              R"({"firstName":"Aino","city":"","marine":false,"design":{"product":"small","name":"design-oak-room",)"
              R"("carType":"SINGLE","carShape":"WIDE","panelOrientation":"HOR","components":[)"
              R"({"componentType":"TYP_DOOR_A","component":"2L","finish":"OAK","positions":["A"]},)"
              R"({"componentType":"TYP_DOOR_C","component":"2L"}]}})");
    EXPECT_TRUE(form.ToJson(true).startsWith("{\n  \"firstName\": \"Aino\",\n"));
}

} // namespace
} // namespace Helvard::Data
