/*
 * Derives the store's lookup structures from the loaded lists: regions from countries, groups from
 * regions, and families from products. Each step reads the result of the one before, so the
 * countries must be set before FindRegions, and that must run before GroupRegions. It also keeps a
 * cache of products, keyed by country, id and timestamp, from which a product can be taken again
 * while its timestamp is unchanged.
 */
#include "data/store/DataStore.h"

#include "data/catalogue/Product.h"
#include "data/constants/RegionGroups.h"
#include "data/design/Design.h"
#include "data/store/IDataStorage.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace Helvard::Data {
namespace {

// Country "global", product "p7" and timestamp "t1" give "global-p7-t1". Writing and reading the
// cache both go through here, so the two cannot drift apart.
QString GetProductCacheKey(const QString& productId, const QString& country, const QString& timestamp)
{
    return country + u'-' + productId + u'-' + timestamp;
}

// Appends copies of the regions, so the group must come in without references. A group with two
// codes stays enabled when only one of them is found.
void FillGroup(RegionGroup& group, const std::vector<Region>& regions)
{
    for (const QString& code : std::as_const(group.regionCodes)) {
        const auto region = std::ranges::find(regions, code, &Region::regionCode);
        if (region != regions.end())
            group.regionReferences.push_back(*region);
        else
            Log::Error(u"Could not find matches to group region code %1. No countries were in that region. "
                       u"Marking disabled."_s.arg(code));
    }
    group.disabled = group.regionReferences.empty();
}

} // namespace

void DataStore::FindRegions()
{
    // Returns before the clearing, so regions from an earlier call survive an empty country list.
    if (m_countries.empty()) {
        Log::Error(u"Cannot find any regions because there are no countries loaded"_s);
        return;
    }
    m_regions.clear();
    for (const Country& country : m_countries) {
        // Countries with the codes A, B, A give two regions: A with the first and third country,
        // then B with the second.
        const auto region = std::ranges::find(m_regions, country.regionCode, &Region::regionCode);
        if (region != m_regions.end())
            region->countries.push_back(country);
        else
            m_regions.push_back({country.regionCode, {}, {country}});
    }
}

void DataStore::GroupRegions()
{
    // A fresh copy of the constant groups, so that a second call does not append the same regions
    // twice.
    m_regionGroups = DataConstants::RegionGroups;
    QStringList groupedCodes;
    for (RegionGroup& group : m_regionGroups) {
        FillGroup(group, m_regions);
        groupedCodes += group.regionCodes;
    }
    // A region outside the groups is only logged; it stays in m_regions.
    for (const Region& region : m_regions) {
        if (!groupedCodes.contains(region.regionCode))
            Log::Error(u"Orphaned region "_s + region.regionCode);
    }
}

void DataStore::SetSelectedRegions(std::optional<RegionGroup> regions)
{
    // No choice is stored as the undefined group, so after this call m_selectedRegions has a
    // value.
    m_selectedRegions = std::move(regions).value_or(RegionGroup::Undefined());
}

void DataStore::SetComponentTranslationKeys(const std::vector<ComponentTranslationKey>& keys)
{
    for (const ComponentTranslationKey& key : keys)
        m_componentTranslationKeys.TryAdd(key.id, key.name);
}

void DataStore::SetProducts(std::vector<ProductPtr> products)
{
    m_products = std::move(products);
    // Lookups and loops over m_products dereference the entries without a check, so nulls must go
    // first.
    std::erase(m_products, nullptr);
    // Set for an empty list too; ApplyCustomDataToProducts refuses to run until then.
    m_productsSet = true;
    FindProductFamilies();
    Log::Info(u"Set up %1 products"_s.arg(m_products.size()));
}

void DataStore::FindProductFamilies()
{
    if (m_products.empty()) {
        Log::Error(u"Called FindProductFamilies before products were loaded or products are missing"_s);
        // Or the screens would go on offering the products of the country before.
        for (ProductFamily& family : m_productFamilies)
            family.products.clear();
        return;
    }
    m_productFamilies.clear();
    // Families that cannot be loaded count as none, and the products then stay unsorted.
    if (m_storage)
        m_productFamilies = m_storage->LoadProductFamilies().value_or(std::vector<ProductFamily>());

    for (const ProductPtr& product : m_products) {
        // A product whose family id is set but unknown joins no family and is not logged.
        const auto family = std::ranges::find(m_productFamilies, product->productFamily, &ProductFamily::id);
        if (family != m_productFamilies.end())
            family->products.push_back(product);
        else if (product->productFamily.isEmpty())
            Log::Error(product->id + u" has no defined product family"_s);
    }
}

ProductPtr DataStore::FindProduct(const QString& productId) const
{
    const auto match = std::ranges::find(m_products, productId, &Product::id);
    return match == m_products.end() ? nullptr : *match;
}

void DataStore::CacheUnusedProducts(const std::vector<ProductPtr>& products)
{
    for (const ProductPtr& product : products) {
        const QString key = GetProductCacheKey(product->id, product->countryAssociation, product->lastUpdated);
        if (m_cachedProducts.contains(key))
            continue;
        // An older copy of the product, of another country or timestamp, would only take memory.
        m_cachedProducts.removeIf([&](const auto& entry) { return entry.value()->id == product->id; });
        // Stored after the removal, which matches on the product id alone and would take this
        // entry out again.
        m_cachedProducts.insert(key, product);
    }
}

ProductPtr DataStore::TryGetProductFromCache(const QString& productId, const QString& country,
                                             const QString& timeStamp) const
{
    // QHash gives a default-constructed value for an absent key, which is the null pointer here.
    return m_cachedProducts.value(GetProductCacheKey(productId, country, timeStamp));
}

void DataStore::NullifyCache()
{
    Log::Warning(u"Discarding cached products"_s);
    m_cachedProducts.clear();
}

void DataStore::SetCurrentDesign(DesignPtr design)
{
    m_currentDesign = std::move(design);
    Log::Info(u"Set current design to "_s + (m_currentDesign ? m_currentDesign->ToString() : QString()));
}

} // namespace Helvard::Data
