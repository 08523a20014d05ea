/*
 * Gathers the floor finishes that the editor and the mixer offer, and makes a mixed finish from
 * its ingredients. Mix and EntryOfMix are two ends of one format: the first writes the ingredient
 * ids in the order base, frame, list strip, and the second finds them again by position. Nothing
 * is kept between calls, and filtering and sorting work on copies of the product's lists.
 */
#include "ui/editing/floor/FloorOptions.h"

#include "data/catalogue/Product.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "rules/RulesController.h"

#include <algorithm>

namespace Helvard::UI::FloorOptions {

using namespace Data;

namespace {

constexpr QStringView ListTypeId = u"MAT_CAR_FLOORING_LIST";

ComponentDataFinish EntryOfMix(const Finish& mix, const Product& product)
{
    // Looks an ingredient up by its position in the mix. A position past the end and an id that
    // the product does not know both give null, so a mix of A and B yields base A, frame B and no
    // strip.
    const auto ingredient = [&](qsizetype index) -> std::shared_ptr<ComponentDataFinish> {
        const FinishPtr finish = index < mix.finishes.size() ? product.FindFinish(mix.finishes[index]) : nullptr;
        return finish ? std::make_shared<ComponentDataFinish>(ComponentDataFinish::FromFinish(*finish)) : nullptr;
    };

    ComponentDataFinish entry =
        ComponentDataFinish::FromFinish(mix, ingredient(1), mix.finishes.size() == 3 ? ingredient(2) : nullptr);
    entry.baseFinish = ingredient(0);
    // The entry takes the id of its base as sapId. If the base cannot be found, it keeps the value
    // that FromFinish gave it.
    if (entry.baseFinish)
        entry.sapId = entry.baseFinish->id;
    return entry;
}

} // namespace

std::vector<GenericComponent> AllowedMaterials(const IDataContext& dataContext)
{
    const auto& rules = Controllers::RulesController::Instance();
    // Taken by value, because the erasing below would otherwise thin out the catalogue itself.
    std::vector<GenericComponent> materials = Require(dataContext.SelectedProduct(), "product").componentsData.floors;
    std::size_t examined = 0;
    std::size_t removed = 0;
    for (GenericComponent& material : materials) {
        examined += material.finishes.size();
        removed += std::erase_if(material.finishes, [&](const ComponentDataFinish& finish) {
            return !rules.EvaluateFloorFinishValidity(dataContext, finish.id);
        });
    }
    Log::Info(u"Filtered %1 of %2 floors"_s.arg(removed).arg(examined));
    return materials;
}

std::vector<GenericComponent> InEditorOrder(std::vector<GenericComponent> materials)
{
    const auto isAmong = [](const QStringList& ids) {
        return [&ids](const GenericComponent& material) { return ids.contains(material.id); };
    };
    // OTHER, PVC, STONE, RUBBER first becomes PVC, RUBBER, OTHER, STONE. The reversal turns the
    // front into RUBBER, PVC, and the second partition moves STONE before OTHER. Both partitions
    // are stable, so the stones and the rest each keep the catalogue's order.
    const auto others = std::stable_partition(materials.begin(), materials.end(), isAmong(ResilientMaterialIds));
    std::reverse(materials.begin(), others);
    std::stable_partition(others, materials.end(), isAmong(StoneMaterialIds));
    return materials;
}

GenericComponent CustomMaterial(const IDataContext& dataContext)
{
    const Product& product = Require(dataContext.SelectedProduct(), "product");
    GenericComponent material = GenericComponent::GetCustomMaterialComponent();
    material.name = material.label;
    for (const auto& [id, finish] : dataContext.CustomFinishes()) {
        // A finish that is not mixed is offered for every product. A mix is listed only for the
        // product it was made for, as its ingredients are looked up there.
        if (!finish->mixed)
            material.finishes.push_back(ComponentDataFinish::FromFinish(*finish));
        else if (finish->targetProduct == product.id)
            material.finishes.push_back(EntryOfMix(*finish, product));
    }
    return material;
}

Finishes FinishesOf(const Product& product, const QStringList& materialIds)
{
    Finishes finishes;
    for (const GenericComponent& material : product.componentsData.floors) {
        if (materialIds.contains(material.id))
            finishes.insert(finishes.end(), material.finishes.begin(), material.finishes.end());
    }
    return finishes;
}

Finishes ListStrips(const Product& product)
{
    Finishes strips;
    for (const auto& [id, finish] : product.Finishes()) {
        if (finish->types.contains(ListTypeId))
            strips.push_back(ComponentDataFinish::FromFinish(*finish));
    }
    return strips;
}

FinishPtr Mix(const QString& productId, const QString& material, const Finishes& ingredients)
{
    auto mix = std::make_shared<Finish>();
    QStringList articleCodes;
    for (const ComponentDataFinish& ingredient : ingredients) {
        mix->finishes.append(ingredient.id);
        articleCodes.append(ingredient.sapId);
        mix->premium = mix->premium || ingredient.premium;
    }
    // The id follows from the product and the ordered ingredients, so choosing the same again
    // gives the same id: product P with base A and frame B is CUSTOM-P-A-B, while base B and frame
    // A make CUSTOM-P-B-A.
    mix->id = u"CUSTOM-%1-%2"_s.arg(productId, mix->finishes.join(u'-'));
    mix->name = articleCodes.join(u" + ");
    mix->materials = mix->types = mix->categories = {material};
    // The base stands for the whole mix in pictures. Callers must pass at least one ingredient,
    // since at(0) throws on an empty list.
    mix->image.url = ingredients.at(0).image;
    mix->custom = mix->mixed = true;
    mix->targetProduct = productId;
    return mix;
}

} // namespace Helvard::UI::FloorOptions
