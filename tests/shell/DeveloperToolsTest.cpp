/*
 * Feeds the JSON validator a hand-written product and the resource catalogue two materials, then
 * checks what is reported or found, without starting the app.
 */
#include "platform/core/Text.h"
#include "shell/developer/ElevatorResourcesAsset.h"
#include "shell/developer/JsonValidator.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using Utilities::JsonValidator::ValidateProduct;

TEST(JsonValidator, ReportsSingleValuesUnderTheGivenKeys)
{
    // The empty list in meshes[0] is accepted. The 7 is no object and yields no report, yet it
    // takes up an index, so the "A" is reported at meshes[2].
    const QByteArray product = R"({"models": [{"id": "bare"}, {"meshes": [{"joins": []}, 7, {"joins": "A"}]}],
                                   "materials": [{"id": "m"}, {"joins": 1}]})";
    EXPECT_THAT(
        ValidateProduct(product, {u"joins"_s}),
        testing::ElementsAre(uR"(NON-ARRAY FOUND AT models[1].meshes[2].joins with value "A" parent: {"joins":"A"})"_s,
                             uR"(NON-ARRAY FOUND AT materials[1].joins with value 1 parent: {"joins":1})"_s));
    EXPECT_THAT(ValidateProduct(product), testing::IsEmpty());
    EXPECT_THAT(ValidateProduct("{}", {u"joins"_s}), testing::IsEmpty());
}

TEST(ElevatorResourcesAsset, FindsPartsByCategoryAndCode)
{
    ElevatorResourcesAsset catalogue;
    catalogue.wallMats.emplace_back().zelvorSapID = u"W"_s;
    catalogue.handrailMats.emplace_back().zelvorSapID = u"H"_s;
    // The materials are added before this call, and the lookups below must return those very
    // objects, hence the comparison of addresses.
    catalogue.BuildZelvorMaterialDictionary();

    EXPECT_EQ(catalogue.allResources.at(UICategory::HandrailMaterial).Get(u"H"_s), &catalogue.handrailMats.front());
    EXPECT_TRUE(catalogue.allResources.at(UICategory::Handrail).empty());
    EXPECT_EQ(catalogue.GetWallMaterialByID(u"W"_s), &catalogue.wallMats.front());
    // "H" exists as a handrail material, so null shows that this lookup keeps to the wall
    // materials.
    EXPECT_EQ(catalogue.GetWallMaterialByID(u"H"_s), nullptr);
}

} // namespace
} // namespace Helvard::Testing
