/*
 * Decides whether a saved design can be edited, by looking up what it uses in the selected
 * product. CheckSavedDesign judges the country and the legacy mark first, and goes through the
 * components only when both are in order. The overloads of Offers narrow the question from a
 * choice to its parts and then to one component and finish. The search ends at the first item that
 * is lacking.
 */
#include "ui/screens/saved/DesignValidity.h"

#include "data/catalogue/Product.h"
#include "data/constants/ComponentIds.h"
#include "data/constants/ComponentTypes.h"
#include "data/constants/FinishKeys.h"
#include "data/design/Design.h"
#include "data/reference/Country.h"
#include "data/store/IDataContext.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Helvard::UI {
namespace {

using namespace DataConstants;

// An empty id asks for nothing and passes: with no component and the finish "x", only the finish
// is looked up.
bool Offers(const Data::Product& product, const QString& component, const QString& finish)
{
    // A blank design keeps its placeholders, which no product needs to list.
    if (!component.isEmpty() && !Components::BlankComponents.contains(component) && !product.FindComponent(component)) {
        Log::Error(u"Component %1 was not available for %2"_s.arg(component, product.id));
        return false;
    }
    if (!finish.isEmpty() && !product.FindFinish(finish)) {
        Log::Error(u"Finish %1 was not available for %2"_s.arg(finish, product.id));
        return false;
    }
    return true;
}

bool Offers(const Data::Product& product, const Data::Part& part)
{
    // Ceiling diffusers and lights pass without a lookup.
    return part.type == PartType::CeilingDiffuser || part.type == PartType::CeilingLight ||
           Offers(product, part.component, part.finish);
}

bool Offers(const Data::Product& product, const Data::ComponentVisualization& choice)
{
    // These types pass as a whole, so their parts are not looked at either.
    if (ComponentType::IgnoredComponentTypes.contains(choice.componentType) ||
        choice.componentType == ComponentType::LaminateList)
        return true;
    return Offers(product, choice.component, choice.Finish()) &&
           std::ranges::all_of(choice.parts, [&](const Data::PartPtr& part) { return Offers(product, *part); });
}

} // namespace

bool CheckComponentValidity(const Data::Design& design, const Data::Product& product)
{
    return std::ranges::all_of(design.components, [&](const auto& choice) { return Offers(product, *choice); });
}

DesignValidity CheckSavedDesign(const Data::Design& design, const Data::IDataContext& dataContext)
{
    // This only warns. The result below rests on the selected product, not on the one that the
    // design names.
    if (!dataContext.FindProduct(design.Product()))
        Log::Warning(u"Product %1 is not available for the area"_s.arg(design.Product()));

    const bool legacy = design.IsLegacy();
    if (legacy)
        Log::Warning(u"Design is created in legacy Helvard version (2.1 or earlier)"_s);

    const QString userCountry = dataContext.SelectedCountry().value_or(Data::Country{}).alpha3;
    const bool countryMatches = design.country == userCountry;
    if (!countryMatches)
        Log::Warning(u"Design country is invalid: Design: %1 | User setting: %2"_s.arg(design.country, userCountry));

    const Data::ProductPtr product = dataContext.SelectedProduct();
    // The order matters: the product is tested for null before it is dereferenced, and having none
    // makes the design not editable. A current design from "IND" with the user set to "DEU" gives
    // false, false, false, without a look at its components.
    return {countryMatches, legacy, countryMatches && !legacy && product && CheckComponentValidity(design, *product)};
}

} // namespace Helvard::UI
