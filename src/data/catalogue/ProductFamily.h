#pragma once

#include "data/Forward.h"
#include "platform/core/JsonRecord.h"

#include <QString>

#include <vector>

namespace Helvard::Data {

struct ProductFamily {
    QString id;
    QString name;
    QString description;
    int sortingWeight = 0;            ///< Order on the product-selection screen.
    std::vector<ProductPtr> products; ///< The loaded products of the family; filled by the data store, never read.

    /// The family of the marine market, holding every product of the data store.
    static ProductFamily Marine();
    /// Stands in for a family that is not known, holding every product of the data store.
    static ProductFamily Undefined();

    QString ToString() const { return id; }

    HELVARD_JSON_RECORD(ProductFamily, id, name, description, sortingWeight)
};

} // namespace Helvard::Data
