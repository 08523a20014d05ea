/*
 * Decides which product families a kind of project lists, by matching the store's families against
 * the headers of the available products. FamiliesFor works on a copy of each family, tests it with
 * the helpers, completes the full-replacement family where needed and drops families without
 * products.
 */
#include "ui/screens/products/FamilyListing.h"

#include "data/catalogue/Product.h"
#include "data/constants/ProductIds.h"
#include "data/store/DataStore.h"

namespace Helvard::UI::ProductSelection {
namespace {

using namespace DataConstants::ProductFamilies;
using Data::ProductFamily;
using Data::ProductHeader;

// One product whose id appears among the headers is enough; the family keeps its other products
// too.
bool HasListedProduct(const ProductFamily& family, const std::vector<ProductHeader>& headers)
{
    return std::ranges::any_of(family.products, [&](const Data::ProductPtr& product) {
        return std::ranges::count(headers, product->id, &ProductHeader::id) > 0;
    });
}

/// A modernization family counts as one only where the country's list has something for it.
bool IsOfferedForModernization(const ProductFamily& family, const std::vector<ProductHeader>& headers)
{
    // Full replacement depends on the modernization flag of any header, whatever family that
    // header names. Modular modernization instead needs a header that names it.
    if (family.id == FullReplacement)
        return std::ranges::any_of(headers, &ProductHeader::modernization);
    return family.id == ModularModernization &&
           std::ranges::count(headers, family.id, &ProductHeader::productFamily) > 0;
}

void AddStrayModernizationProducts(ProductFamily& fullReplacement, const Data::DataStore& store)
{
    for (const ProductHeader& header : store.AvailableProducts()) {
        // Products of the modernization families are left to those families and are not added
        // here.
        if (!header.modernization || ModernizationFamilies.contains(header.productFamily))
            continue;
        const Data::ProductPtr product = store.FindProduct(header.id);
        // A header without a matching product is logged and skipped, so no null pointer enters the
        // list. The count below keeps a product from being added twice.
        if (!product)
            Log::Error(u"Could not find a missing modernization product "_s + header.id);
        else if (std::ranges::count(fullReplacement.products, product) == 0)
            fullReplacement.products.push_back(product);
    }
}

} // namespace

QString ToString(SolutionType type)
{
    switch (type) {
    case SolutionType::NewBuildings: return u"NewBuildings"_s;
    case SolutionType::ExistingBuildings: return u"ExistingBuildings"_s;
    case SolutionType::Marine: return u"Marine"_s;
    }
    // Reached only by a value outside the enumeration.
    return {};
}

std::vector<ProductFamily> FamiliesFor(SolutionType type, const Data::DataStore& store)
{
    if (type == SolutionType::Marine)
        Log::Info(u"Using marine solution"_s);

    const std::vector<ProductHeader>& headers = store.AvailableProducts();
    std::vector<ProductFamily> families;
    // Taken by value on purpose: the additions below must not alter the store's family.
    for (ProductFamily family : store.ProductFamilies()) {
        const bool modernization = IsOfferedForModernization(family, headers);
        // Take full replacement with a listed product. If some header is flagged as modernization,
        // it appears for existing buildings and marine but not for new buildings. If none is
        // flagged, it appears for new buildings and marine only.
        const bool listed = type == SolutionType::ExistingBuildings
                                ? modernization
                                : HasListedProduct(family, headers) && (type == SolutionType::Marine || !modernization);
        if (listed && type == SolutionType::ExistingBuildings && family.id == FullReplacement)
            AddStrayModernizationProducts(family, store);
        // The empty check follows the additions, so a family that was filled just above still
        // counts.
        if (listed && !family.products.empty())
            families.push_back(std::move(family));
    }
    return families;
}

} // namespace Helvard::UI::ProductSelection
