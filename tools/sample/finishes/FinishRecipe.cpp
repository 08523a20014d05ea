/*
 * Flattens the categories of the JSON into one list of finish recipes in file order, settling each
 * value of a look from the finish, else from its category, else from the defaults of `FinishLook`.
 */
#include "sample/finishes/FinishRecipe.h"

#include "platform/core/Json.h"
#include "platform/core/JsonRecord.h"

#include <optional>

namespace Helvard::Sample {

namespace {

/// A finish, or the look of its category, as the file has it: any value may be left out.
struct Entry {
    QString id;
    bool premium = false;
    std::optional<QString> surface;
    std::optional<QString> color;
    std::optional<QString> emissive;
    std::optional<float> metalness;
    std::optional<float> roughness;
    std::optional<float> anisotropy;
    std::optional<float> opacity;

    // Only a value that was left out falls back to `base`. One that is set wins even when it
    // equals a default, so a finish can state an opacity of 1 in a category that has 0.4.
    FinishLook Over(const FinishLook& base) const
    {
        return {surface.value_or(base.surface),     color.value_or(base.color),
                emissive.value_or(base.emissive),   metalness.value_or(base.metalness),
                roughness.value_or(base.roughness), anisotropy.value_or(base.anisotropy),
                opacity.value_or(base.opacity)};
    }

    HELVARD_JSON_RECORD(Entry, id, premium, surface, color, emissive, metalness, roughness, anisotropy, opacity)
};

struct Category {
    QString material;
    QString category;
    QStringList types;
    // Only its look values are used; an `id` or `premium` given here does not reach the finishes.
    Entry look;
    std::vector<Entry> finishes;

    HELVARD_JSON_RECORD(Category, material, category, types, look, finishes)
};

} // namespace

std::vector<FinishRecipe> ReadFinishRecipes(QByteArrayView json)
{
    std::vector<FinishRecipe> recipes;
    for (const Category& group : Json::Read<std::vector<Category>>(json)) {
        const FinishLook shared = group.look.Over({});
        for (const Entry& finish : group.finishes)
            recipes.push_back(
                {finish.id, group.material, group.category, group.types, finish.premium, finish.Over(shared)});
    }
    return recipes;
}

} // namespace Helvard::Sample
