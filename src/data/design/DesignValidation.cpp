/*
 * Checks the choices of a design against its product and repairs those that fail. Both checks look
 * up the product, gather the failing choices with ChoicesFailing and only then change the design.
 * Availability swaps or removes entries of the list, so the returned choices are the former ones.
 * The finish check edits the choices in place, so the returned ones already wear their new finish.
 */
#include "data/design/Design.h"

#include "data/catalogue/Product.h"
#include "data/constants/ComponentIds.h"
#include "data/constants/ComponentTypes.h"
#include "data/store/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <iterator>

namespace Helvard::Data {
namespace {

/// Null, after an error line, when it is not loaded.
ProductPtr LoadedProductOf(const Design& design)
{
    const DataStore& store = DataStore::Instance();
    if (ProductPtr product = store.FindProduct(design.Product()))
        return product;

    // The ids of the loaded products are gathered just for the error line, once the lookup has
    // failed.
    QStringList options;
    for (const ProductPtr& product : store.Products())
        options.append(product->id);
    Log::Error(u"Product %1 not available for %2. Options: %3"_s.arg(
        design.Product(), store.SelectedCountry().value_or(Country{}).name, options.join(u", "_s)));
    return nullptr;
}

template <typename Predicate>
Design::Choices ChoicesFailing(const Design& design, Predicate isValid)
{
    // The result is a separate list that shares ownership of the choices. Callers can walk it
    // while they change the design's own list, and a choice removed there stays alive.
    Design::Choices invalid;
    std::ranges::copy_if(design.components, std::back_inserter(invalid),
                         [&](const ComponentVisualizationPtr& choice) { return !isValid(*choice); });
    return invalid;
}

bool IsAvailable(const ComponentVisualization& choice, const Product& product)
{
    // A choice passes when any one test holds: the product has the component, its type is exempt
    // from the check, or it is one of the blank components.
    return product.Components().Contains(choice.component) ||
           DataConstants::ComponentType::IgnoredComponentTypes.contains(choice.componentType) ||
           DataConstants::Components::BlankComponents.contains(choice.component);
}

/// Adds what became of the choice to `records`.
void ReplaceByDefault(Design& design, const ComponentVisualizationPtr& choice, const Product& product,
                      QStringList& records)
{
    // The product is asked with the design as it stands now, including the replacements already
    // made for earlier choices.
    const ComponentPtr substitute = product.GetDefaultComponent(choice->componentType, design);
    if (!substitute) {
        records.append(choice->component + u" removed"_s);
        design.RemoveComponent(choice->component);
        return;
    }

    Log::Warning(u"Getting default finish for "_s + substitute->id);
    const FinishPtr finish = product.GetDefaultFinish(substitute, design);
    if (!finish) {
        design.RemoveComponent(choice->component);
        return;
    }

    // For an unavailable "A" with default "B" the record reads "A -> B"; without a default
    // component it reads "A removed".
    records.append(choice->component + u" -> "_s + substitute->id);
    // The new choice takes the id, type and finish of the default but the positions and parts of
    // the old one, and goes to the end of the list.
    design.ReplaceDesignComponent(choice,
                                  std::make_shared<ComponentVisualization>(substitute->id, substitute->type, finish->id,
                                                                           choice->positions, choice->parts));
}

} // namespace

Design::Choices Design::ValidateComponentAvailability()
{
    const ProductPtr source = LoadedProductOf(*this);
    if (!source)
        return {};
    Choices invalid = ChoicesFailing(*this, [&](const auto& choice) { return IsAvailable(choice, *source); });
    if (invalid.empty())
        return invalid;

    QStringList records;
    for (const ComponentVisualizationPtr& choice : invalid)
        ReplaceByDefault(*this, choice, *source, records);

    // The error reports hear of it through the log, when they report warnings.
    Log::Warning(u"Replaced or removed unavailable components: "_s + records.join(u", "_s));
    return invalid;
}

Design::Choices Design::ValidateFinishAvailability()
{
    const ProductPtr source = LoadedProductOf(*this);
    if (!source)
        return {};
    Choices invalid = ChoicesFailing(*this, [&](const auto& choice) { return choice.IsFinishValid(*source); });
    if (invalid.empty())
        return invalid;

    QStringList entries;
    // The entries are collected before the loop below overwrites the finishes, so the log names
    // the rejected ones.
    for (const ComponentVisualizationPtr& choice : invalid)
        entries.append(choice->component + u" -> "_s + choice->Finish());
    Log::Error(u"Found invalid finishes: "_s + entries.join(u", "_s));

    for (const ComponentVisualizationPtr& choice : invalid) {
        const FinishPtr finish = source->GetDefaultFinish(source->FindComponent(choice->component), *this);
        // Without a default finish the choice gets the id of NoFinish instead of an empty text,
        // which Finish() would resolve to the first part's finish.
        choice->finish = (finish ? finish : Finish::NoFinish())->id;
    }
    return invalid;
}

} // namespace Helvard::Data
