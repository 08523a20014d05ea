/*
 * Builds a product from a JSON test file with a merge patch laid over it, and fills a store in
 * which that product is selected and a copy of its first design is current. Further helpers make a
 * single component choice and put a custom finish into a context's caches. The records of such a
 * finish belong together through the id, the category and the image's file name that they share.
 */
#include "support/SmallProduct.h"

#include "data/materials/Material.h"
#include "data/materials/Texture.h"
#include "platform/core/Json.h"
#include "platform/io/Files.h"
#include "support/TestPaths.h"

#include <nlohmann/json.hpp>

namespace Helvard::Testing {

using namespace Data;

ProductPtr SmallProduct(const QByteArray& mergePatch)
{
    Json::Document document = Json::ParseDocument(Files::Read(TestFile(u"support/small-product.json"_s)).value());
    // Objects are merged member by member, and a null in the patch removes the member: {"a": null}
    // drops "a" and leaves the rest.
    document.merge_patch(Json::ParseDocument(mergePatch));
    ProductPtr product = Product::FromJson(QByteArray::fromStdString(document.dump()));
    product->PopulateDictionariesNow();
    return product;
}

ProductPtr SelectSmallProduct(DataStore& store, const QByteArray& mergePatch)
{
    ProductPtr product = SmallProduct(mergePatch);
    store.UserSettings().country = Country{u"Finland"_s, u"FIN"_s, u"EU"_s, true, true};
    store.SetProducts({product});
    store.SetSelectedProduct(product);
    // Needs at least one design, so a patch must not empty that list. Thanks to the copy, changes
    // to the current design are not made on the product's own one.
    store.SetCurrentDesign(product->designs.at(0)->CreateCopy());
    return product;
}

ComponentVisualizationPtr Choice(const QString& component, const QString& componentType, const QString& finish,
                                 const QStringList& positions)
{
    return std::make_shared<ComponentVisualization>(component, componentType, finish, positions,
                                                    std::vector<PartPtr>());
}

void CachePhotoFinish(IDataContext& context, const QString& id)
{
    // Goes to both the finish and the material, so the two must change together.
    const QString category = u"CUSTOM-LAMINATES"_s;
    const QString fileName = id + u".png"_s;
    const auto base = std::make_shared<Material>(Material{.metalness = u"0"_s, .roughness = u"0.6"_s});
    context.CacheCustomTexture(Texture::CreateCustomTexture(id, fileName, {u"1"_s, u"1"_s}));
    context.CacheCustomFinish(std::make_shared<Finish>(Finish{.id = id,
                                                              .materials = {category},
                                                              .types = {u"MAT_CAR_WALL"_s},
                                                              .image = {fileName},
                                                              .name = u"Photo "_s + id,
                                                              .custom = true}));
    context.CacheCustomMaterial(Material::CreateCustomMaterial(id, category, id, id, base));
}

} // namespace Helvard::Testing
