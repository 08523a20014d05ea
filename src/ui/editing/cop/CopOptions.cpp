/*
 * Decides which COP variants the design may take, and writes the chosen one into it.
 * FilterCopModels puts each variant through the position, validity and finish checks, and
 * FindCopFamilies groups what is left by category. ReplaceCop swaps the component and then goes
 * through SetCopFinish, which may carry the finish over to wall A. Nothing is kept between calls,
 * and edits go straight into the design; rebuilding the car is left to the caller.
 */
#include "ui/editing/cop/CopOptions.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "rules/Rules.h"
#include "ui/editing/common/OptionLists.h"

#include <algorithm>

namespace Helvard::UI::CopOptions {
namespace {

using DataConstants::ComponentType::COP;
namespace Positions = Data::Rules::CopPositionCompatiblity;

Data::Design& DesignOf(const Data::IDataContext& context)
{
    return Require(context.CurrentDesign(), "design");
}

Data::Product& ProductOf(const Data::IDataContext& context)
{
    return Require(context.SelectedProduct(), "product");
}

/// A variant whose finishes the rules all reject could only be put into the design without a finish.
bool HasAllowedFinish(const Data::GenericComponent& variant, const QString& position, const Data::IDataContext& context)
{
    // A variant that lists no finishes at all passes, since there is none to reject.
    return variant.finishes.empty() ||
           std::ranges::any_of(variant.finishes, [&](const Data::ComponentDataFinish& finish) {
               return Data::Rules::IsCopFinishValidForDesign(context, finish.id, variant, position);
           });
}

/// Why the variant may not be chosen; empty when it may.
QString Refusal(const Data::GenericComponent& variant, const Data::IDataContext& context)
{
    // This comes first because the validity and the finishes are both judged at the position found
    // here.
    const std::optional<QString> position = Positions::RulesMatchCopPreference(variant.id, DesignOf(context));
    if (!position)
        return u"no position match"_s;
    if (!Data::Rules::IsCopValidForDesign(context, variant.id, *position))
        return u"did not pass validity check"_s;
    if (!HasAllowedFinish(variant, *position, context))
        return u"no finish passes the rules"_s;
    return {};
}

bool IsOffered(const Data::GenericComponent& variant, const Data::IDataContext& context)
{
    const QString refusal = Refusal(variant, context);
    if (!refusal.isEmpty())
        Log::Warning(u"Removed %1: %2"_s.arg(variant.id, refusal));
    return refusal.isEmpty();
}

/// The first preferred position when that is valid, else the first valid one; a null string when none is.
QString PositionFor(const QString& variantId, const Data::Design& design)
{
    const QString preferred = Positions::GetPreferredPositions(variantId, design).value(0);
    const QStringList valid = Positions::GetValidPositions(variantId, design);
    // Only the first preference counts: with A, B preferred and C, B valid, the result is C. An
    // empty list yields a null string from value(0).
    return valid.contains(preferred) ? preferred : valid.value(0);
}

} // namespace

Families FilterCopModels(Families families, const Data::IDataContext& context)
{
    // The list was passed by value, so erasing variants here does not touch the caller's families.
    for (Data::CopModel& family : families)
        std::erase_if(family.copTypes,
                      [&](const Data::GenericComponent& variant) { return !IsOffered(variant, context); });
    std::erase_if(families, [](const Data::CopModel& family) { return family.copTypes.empty(); });
    if (families.empty()) {
        // The product is needed for the message only; the empty list is still returned.
        const Data::Product& product = ProductOf(context);
        Log::Error(u"Had no cops that are valid! Product: %1 %2"_s.arg(product.id, product.countryAssociation));
    }
    return families;
}

Families DistinctFamilies(const Data::Product& product)
{
    Families distinct;
    for (const Data::CopModel& family : product.componentsData.signalization.copModels) {
        // Families without variants are skipped before they can claim an id, so an empty first
        // entry does not hide a later one that shares its id.
        if (!family.copTypes.empty() && !OptionLists::FindById(distinct, family.id))
            distinct.push_back(family);
    }
    return distinct;
}

std::vector<Category> FindCopFamilies(const Families& families, const Data::Product& product)
{
    std::vector<Category> categories;
    for (const Data::CopModel& family : families) {
        const QString& id = family.componentCategory;
        auto group = std::ranges::find(categories, id, [](const Category& known) { return known.category.id; });
        // The iterator is at the end here, so a new category goes last, and insert returns a valid
        // iterator even if the vector has moved. The fallback category has the id and no name,
        // which gives it an empty header in the container.
        if (group == categories.end())
            group = categories.insert(group, {product.ComponentCategories().Get(id, {id, {}}), {}});
        group->families.push_back(family);
    }
    return categories;
}

Data::GenericComponent RemoveInvalidFinishes(const Data::GenericComponent& variant, const Data::IDataContext& context)
{
    const QString position = Positions::RulesMatchCopPreference(variant.id, DesignOf(context)).value_or(QString());
    Data::GenericComponent pruned = variant.CreateCopy();
    // The copy is pruned, while the rule is still asked about the untouched variant.
    const OptionLists::Pruning pruning = OptionLists::Prune(pruned.finishes, [&](const QString& finishId) {
        return Data::Rules::IsCopFinishValidForDesign(context, finishId, variant, position);
    });
    if (!pruning.removed.isEmpty())
        Log::Info(u"Pruned %1 finishes from cop: \n%2\n%3"_s.arg(pruning.Count(), pruning.Before(), pruning.After()));
    if (pruned.finishes.empty())
        Log::Error(u"All finishes were removed in pruning!"_s);
    return pruned;
}

QString CurrentCopId(const Data::Design& design)
{
    const Data::ComponentVisualizationPtr cop = design.TryGetComponentOfType(COP);
    return cop ? cop->component : QString();
}

void ReplaceCop(const QString& variantId, const QString& finishId, const Data::IDataContext& context)
{
    using namespace DataConstants::Components;
    Data::Design& design = DesignOf(context);
    // Found while the old COP is still in the design, because the new component is built with it.
    const QString position = PositionFor(variantId, design);
    design.ReplaceComponentsOfType(COP,
                                   std::make_shared<Data::ComponentVisualization>(variantId, COP, finishId, position));
    // Only now, because it is the new COP that decides whether wall A follows.
    SetCopFinish(finishId, context);
    Log::Info(u"Changed cop variant to "_s + variantId);

    // This runs on each replacement, so changing to a variant other than WQN660Swing takes an
    // existing lintel screen out.
    if (variantId != WQN660Swing && design.HasComponent(LintelMediaScreenComponent)) {
        design.RemoveComponent(LintelMediaScreenComponent);
        Log::Info(u"Removed lintel mediascreen because WQN660 is not selected"_s);
    }
}

void SetCopFinish(const QString& finishId, const Data::IDataContext& context)
{
    const Data::Design& design = DesignOf(context);
    // The component is shared with the design, so this write changes the design although the
    // reference is const.
    Require(design.TryGetComponentOfType(COP), "COP").finish = finishId;
    if (Data::Rules::DoesCOPControlAWallFinish(design, ProductOf(context)))
        SetWallAFinish(finishId, design);
}

void SetWallAFinish(const QString& finishId, const Data::Design& design)
{
    // A design without wall A is left as it is, and nothing is logged.
    if (const Data::ComponentVisualizationPtr wall = design.TryGetComponentOfType(DataConstants::ComponentType::WallA))
        wall->finish = finishId;
}

} // namespace Helvard::UI::CopOptions
