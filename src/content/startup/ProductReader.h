#pragma once

#include "content/startup/LoaderSettings.h"
#include "data/Forward.h"
#include "data/catalogue/ProductHeader.h"
#include "platform/core/Routine.h"

#include <QStringList>

#include <vector>

namespace Helvard::Content {

/// Turns the product documents on the device into products: the country's saved document, else the global one, else
/// the built-in copy. A saved document that cannot be read counts as missing. `country` is a country's name.
class ProductReader {
public:
    explicit ProductReader(const LoaderSettings& settings) : m_forceBuiltIn(settings.forceBuiltIn) {}

    /// Gives the data store the products that could be read, in the order of the headers, with the user's own finishes.
    /// Those that its cache lacks are read and parsed on worker threads, side by side.
    Routine LoadAllProductsParallel(std::vector<Data::ProductHeader> headers, QString country) const;
    /// The same, but `products` gets them instead of the data store. It must outlive the routine.
    Routine ReadAllProductsParallel(std::vector<Data::ProductHeader> headers, QString country,
                                    std::vector<Data::ProductPtr>& products) const;
    /// Makes them the data store's products, with the user's own finishes.
    static void SetProducts(std::vector<Data::ProductPtr> products);

    static bool LocalJsonExists(const QString& productUrl, const QString& country);
    /// Blocks. Parses the file at `url` below the products folder, else the built-in copy; throws `Failure`.
    static Data::ProductPtr LoadProduct(const QString& url);

private:
    /// `product` stays null when the load fails.
    Routine LoadProductAsync(Data::ProductHeader header, QString country, Data::ProductPtr& product) const;
    /// Whose saved documents may be read, in the order in which they are tried: `country`, then "global".
    QStringList SavedCopiesOf(const QString& productUrl, const QString& country) const;

    bool m_forceBuiltIn;
};

} // namespace Helvard::Content
