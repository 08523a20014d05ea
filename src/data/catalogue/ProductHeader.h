#pragma once

#include "platform/core/JsonRecord.h"

#include <QString>

#include <vector>

namespace Helvard::Data {

/// A release of a product; each has a rules file of its own.
struct ProductRelease {
    QString id;
    QString name;
    QString description;

    HELVARD_JSON_RECORD(ProductRelease, id, name, description)
};

/// A product's entry in the product list of a country.
struct ProductHeader {
    QString id;
    QString product;
    QString name;
    QString description;
    QString url; ///< Path of the product document; begins with "/".
    bool modernization = false;
    QString productFamily;
    std::vector<ProductRelease> productReleases;

    QString ToString() const { return id; }

    HELVARD_JSON_RECORD(ProductHeader, id, product, name, description, url, modernization, productFamily,
                        productReleases)
};

/// The product list of a country.
struct ProductHeaders {
    std::vector<ProductHeader> products;

    /// The first match, or null.
    const ProductHeader* GetHeaderWithName(const QString& name) const;
    const ProductHeader* GetHeaderWithId(const QString& id) const;

    HELVARD_JSON_RECORD(ProductHeaders, products)
};

} // namespace Helvard::Data
