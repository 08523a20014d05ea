/*
 * Sorts a material's finishes into category rows, finds the name key for each row and adapts the
 * offer to the car shape, without keeping state between calls.
 */
#include "ui/toolkit/finishes/FinishCategories.h"

#include "data/catalogue/Product.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Helvard::UI::FinishCategories {

OrderedMap<QString, std::vector<Data::ComponentDataFinish>> Group(const Data::GenericComponent& material)
{
    OrderedMap<QString, std::vector<Data::ComponentDataFinish>> groups;
    for (const Data::ComponentDataFinish& finish : material.finishes) {
        for (const QString& category : finish.categories) {
            // A finish whose only category is this one ends up in no row.
            if (category != u"TRANSPARENTGLASS")
                groups[category].push_back(finish);
        }
    }
    return groups;
}

QString CaptionKey(const QString& categoryId, const Data::Product& product)
{
    // The product's own category name goes first, then its material name, then a key built from
    // the id: CUSTOM becomes material-CUSTOM.
    const auto category = std::ranges::find(product.finishCategories, categoryId, &Data::FinishCategory::id);
    if (category != product.finishCategories.end() && !category->name.isEmpty())
        return category->name;
    if (const Data::FinishMaterial* material = product.FinishMaterials().Find(categoryId))
        return material->name;
    // No catalogue knows the materials of the user's own finishes.
    if (categoryId.startsWith(u"CUSTOM") || categoryId.startsWith(u"MIXED-"))
        return u"material-"_s + categoryId;
    Log::Warning(u"No container definition for "_s + categoryId);
    return categoryId;
}

std::vector<Data::GenericComponent> OfferedFor(const QString& carShape, std::vector<Data::GenericComponent> categories)
{
    static const QStringList nonDg07Shapes{u"WIDE"_s, u"SQUARE"_s, u"DEEP_AU_14_20_24"_s};
    if (!nonDg07Shapes.contains(carShape))
        return categories;

    for (auto category = categories.begin(); category != categories.end(); ++category) {
        const auto stone = std::ranges::find(category->finishes, u"DG07"_s, &Data::ComponentDataFinish::id);
        if (stone != category->finishes.end()) {
            category->finishes.erase(stone);
            // Rows A, B, C with the stone in B become A, C, B; the category moves even if the
            // removal left it empty.
            std::rotate(category, category + 1, categories.end());
            // After the rotation `category` stands at the row that came next, and going on would
            // skip it.
            break;
        }
    }
    return categories;
}

} // namespace Helvard::UI::FinishCategories
