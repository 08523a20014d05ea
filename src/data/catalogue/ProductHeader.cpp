/*
 * Finds a product's entry in the list by its name or its id.
 */
#include "data/catalogue/ProductHeader.h"

#include "data/IHelvardIdentifiable.h"

#include <algorithm>

namespace Helvard::Data {

const ProductHeader* ProductHeaders::GetHeaderWithName(const QString& name) const
{
    const auto match = std::ranges::find(products, name, &ProductHeader::name);
    // Points into `products`, so the result is invalid once that vector is reallocated or
    // destroyed.
    return match == products.end() ? nullptr : &*match;
}

const ProductHeader* ProductHeaders::GetHeaderWithId(const QString& id) const
{
    return FindById(products, id);
}

} // namespace Helvard::Data
