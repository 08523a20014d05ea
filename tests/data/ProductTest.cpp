/*
 * Checks how a Product turns its JSON lists into lookups by id and how it picks default
 * components, finishes and a blank design. Most tests start from a small complete product and
 * override single keys with a JSON text. ScriptedRules refuses the ids listed in rejected, which
 * pushes a choice on to the next option. The captured log tells a regular default from a fallback,
 * since a fallback reports a problem.
 */
#include "ScriptedRules.h"
#include "data/materials/Material.h"
#include "data/materials/Texture.h"
#include "data/models/Model.h"
#include "platform/core/Json.h"
#include "platform/core/Routine.h"
#include "support/SmallProduct.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace Helvard::Data {
namespace {

using namespace Testing;
using testing::ElementsAre;

class ProductTest : public testing::Test {
protected:
    TestPlatform platform;
    ScriptedRules rules;
    Design design;
};

TEST_F(ProductTest, TheNoFinishEntriesTakeThePlaceOfTheProductsOwn)
{
    const ProductPtr product = Product::FromJson(R"({"finishes": [{"id": "f"}, {"id": "none"}, {"id": ""}]})");
    // The lookups by id are filled from the lists by this call, so it has to come before
    // FindFinish.
    product->PopulateDictionariesNow();
    EXPECT_TRUE(product->FindFinish(u"f"_s));
    // The shared NoFinish object itself must be returned, not a record of the product that happens
    // to have the same id.
    EXPECT_EQ(product->FindFinish(u"none"_s), Finish::NoFinish());
    EXPECT_EQ(product->FindFinish(u""_s), Finish::NoFinish());
}

TEST_F(ProductTest, SettlesRepeatedIdsTheSameWayEveryTime)
{
    const ProductPtr product = SmallProduct(R"({
        "finishes": [{"id": "f", "name": "first"}, {"id": "f", "name": "second"}, {"name": "no id"}],
        "textures": [{"id": "t"}, {"id": "alone"}, {"id": "t"}, {"id": "t"}],
        "models": [{"id": "m", "meshes": [{"id": "a"}]}, {"meshes": [{"id": "x"}]}, {"id": "m", "meshes": [{"id": "b"}]}],
        "designs": [{"id": "bare"}, {"id": "foreign", "productId": "other"}]})");

    // The second round runs on lookups that were filled again. Without care, t_0 would get another
    // suffix and the merged model would gain its meshes a second time.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(product->Finishes().Keys(), ElementsAre(u"f", u"none", u""));
        EXPECT_EQ(product->FindFinish(u"f"_s)->name, u"first");
        // Repeated texture ids are numbered in list order, from 0, while an id that occurs once
        // keeps its name. For finishes the first record wins instead.
        EXPECT_THAT(product->Textures().Keys(), ElementsAre(u"t_0", u"alone", u"t_1", u"t_2"));
        EXPECT_EQ(product->Models().size(), 1U);
        // The two models named m become one with the meshes of both; the model without an id is
        // not listed.
        EXPECT_EQ(product->Models().At(u"m"_s)->meshes.size(), 2U);
        // A design that names no product gets the one it belongs to, but a product it does name is
        // left alone.
        EXPECT_EQ(product->FindDesign(u"bare"_s)->Product(), u"small");
        EXPECT_EQ(product->FindDesign(u"foreign"_s)->Product(), u"other");
        product->PopulateDictionariesNow();
    }
}

TEST_F(ProductTest, GroupsMaterialsAndOptionEntries)
{
    const ProductPtr product = SmallProduct();
    EXPECT_THAT(product->MasterMaterials().Keys(), ElementsAre(u"BRUSHED", u"OAK"));
    EXPECT_THAT(product->MeshMaterials().Keys(), ElementsAre(u"Floor"));
    EXPECT_THAT(product->DiffuserFinishes(), ElementsAre(product->FindFinish(u"CLOUDS"_s)));

    QStringList ids;
    // Joining the ids checks the order of the entries as well as which ones are there.
    for (const GenericComponent& entry : product->AllComponents())
        ids.append(entry.id);
    EXPECT_EQ(ids.join(u' '),
              u"RAIL1 RAIL2 MEDIA INFO MIRROR SKIRT CEIL1 CEIL2 CEIL3 STONE PVC LAMINATES STEEL COP1 COP2");
}

TEST_F(ProductTest, ReadsADamagedDocumentAsFarAsItCan)
{
    // A value of the wrong type is dropped on its own: null and 7 vanish from the components, and
    // "kept" survives with a bad image and no parts.
    const ProductPtr product = SmallProduct(R"({
        "name": ["wrong"], "sortingWeight": "x", "wallEditor": 3, "materials": {"not": "a list"},
        "components": [null, 7, {"id": "kept", "parts": [null], "image": "wrong"}],
        "designs": [{"id": "d", "components": [null, {"component": "c", "positions": null}]}]})");

    EXPECT_THAT(product->Components().Keys(), ElementsAre(u"kept"));
    EXPECT_TRUE(product->FindComponent(u"kept"_s)->parts.empty());
    EXPECT_THAT(product->FindDesign(u"d"_s)->GetComponentIds(), ElementsAre(u"c"));
    EXPECT_TRUE(product->FindFinish(u"OAK"_s));
    // Only the outermost level is strict: text that is empty, cut off or no object throws instead
    // of giving an empty product.
    for (const char* text : {"", "null", "[]", R"({"id": "cut)"})
        EXPECT_THROW(Product::FromJson(text), Json::ParseError) << text;
}

TEST_F(ProductTest, EachComponentTypeFindsItsDefaultFinish)
{
    const ProductPtr product = SmallProduct();
    const std::pair<QString, QString> defaults[] = {
        {u"WALLB"_s, u"BRUSHED"_s},  {u"WALLA"_s, u"WHITE"_s},  {u"2L"_s, u"POLISHED"_s}, {u"FLOOR"_s, u"GRANITE"_s},
        {u"SKIRT"_s, u"POLISHED"_s}, {u"RAIL2"_s, u"OAK"_s},    {u"INFO"_s, u"WHITE"_s},  {u"MEDIA"_s, u"BRUSHED"_s},
        {u"CEIL2"_s, u"WHITE"_s},    {u"COP2"_s, u"BRUSHED"_s}, // That of the family's first variant.
    };
    for (const auto& [component, finish] : defaults)
        EXPECT_EQ(product->GetDefaultFinish(product->FindComponent(component), design)->id, finish);
    // No problem may be logged so far, which shows that the defaults above were found by rule and
    // not by fallback.
    EXPECT_THAT(platform.log.Problems(), ElementsAre());

    // A mirror has no rule for its finish, so the search ends at NoFinish, and each of its three
    // stages logs its own message.
    EXPECT_EQ(product->GetDefaultFinish(product->FindComponent(u"MIRROR"_s), design), Finish::NoFinish());
    EXPECT_THAT(platform.log.Problems(), ElementsAre(u"Defaulting logic not done for TYP_CAR_MIRROR (MIRROR)",
                                                     u"Could not find a default finish for MIRROR",
                                                     u"Could not get default finish, using null finish"));
}

TEST_F(ProductTest, TheRulesChooseTheDefaultCeilingAndItsFinish)
{
    const ProductPtr product = SmallProduct();
    const auto ceiling = [&] { return product->GetDefaultComponent(u"TYP_CAR_CEILING"_s, design)->id; };
    const auto finish = [&] { return product->GetDefaultFinish(product->FindComponent(u"CEIL1"_s), design)->id; };

    rules.rejected = {u"CEIL1"_s, u"BRUSHED"_s};
    EXPECT_EQ(ceiling(), u"CEIL2");
    EXPECT_EQ(finish(), u"WHITE");

    // These ids are added to the earlier ones, so now all options are refused. The ceiling then
    // ends at the last one, CEIL3, while the finish goes back to BRUSHED, which was refused before
    // WHITE.
    rules.rejected += {u"CEIL2"_s, u"CEIL3"_s, u"WHITE"_s};
    EXPECT_EQ(ceiling(), u"CEIL3");
    EXPECT_EQ(finish(), u"BRUSHED");
}

TEST_F(ProductTest, TheBlankDesignTakesTheFirstOptionsAndIsMadeOnce)
{
    const ProductPtr product =
        SmallProduct(R"({"wallEditor": {"decorativeMirrors": true}, "extraFeatures": ["skirting-mandatory"]})");
    EXPECT_TRUE(product->CreateEmptyDesign());
    const DesignPtr blank = product->FindDesign(Design::EmptyDesignId);
    // A second call reports that nothing was made and must keep the existing object, since others
    // may already hold a pointer to it.
    EXPECT_FALSE(product->CreateEmptyDesign());
    EXPECT_EQ(product->FindDesign(Design::EmptyDesignId), blank);

    EXPECT_EQ(blank->GetComponentIds().join(u' '), u"WALLB WALLC WALLD WALLA FLOOR 5FRAME ceiling-none cop-none "
                                                   u"LANDING_FLOOR LANDING_WALL LANDING_CEILING 2L DECO0 SKIRT");
    EXPECT_EQ(blank->GetFinishOfComponent(u"SKIRT"_s), u"POLISHED");
    EXPECT_EQ(blank->carShape, u"WIDE");
    EXPECT_EQ(blank->carType, u"SINGLE");
    EXPECT_TRUE(blank->isBlankDesign);
}

TEST_F(ProductTest, TheBlankCopTakesTheBestAllowedPosition)
{
    const ProductPtr product = SmallProduct();
    // Each case refuses more positions: with A1 gone B2 is taken, with four gone it is B1, and
    // with all ten gone none is left.
    const std::pair<QString, QString> cases[] = {
        {u""_s, u"A1"_s},
        {u"A1"_s, u"B2"_s},
        {u"A1 B2 D1 A2"_s, u"B1"_s},
        {u"A1 A2 B1 B2 BX C1 C2 D1 D2 DX"_s, u""_s},
    };
    for (const auto& [forbidden, position] : cases) {
        // Splitting an empty text gives one empty entry, which matches no position, so the first
        // case refuses nothing.
        rules.rejected = forbidden.split(u' ');
        EXPECT_EQ(Design::CreateEmptyDesign(*product)->TryGetComponent(u"cop-none"_s)->positions.join(u' '), position);
    }
    // One message in all: the cop without a position in the last case is reported, and the other
    // three cases log nothing.
    EXPECT_THAT(platform.log.Problems(), ElementsAre(u"No valid positions found for blank cop"));
}

TEST_F(ProductTest, AProductThatOffersNothingStillGetsABlankDesign)
{
    // The product is a temporary that ends with this statement, so the blank design must not
    // depend on it afterwards.
    const DesignPtr blank =
        Design::CreateEmptyDesign(*Product::FromJson(R"({"extraFeatures": ["skirting-mandatory"]})"));
    // Every default component keeps its place even when the product offers nothing to fill it, and
    // the mandatory skirting adds no entry.
    EXPECT_EQ(blank->components.size(), Design::GetDefaultComponents().size());
    EXPECT_EQ(platform.log.Problems().size(), 4); // Shape, type, door and skirting.
}

} // namespace
} // namespace Helvard::Data
