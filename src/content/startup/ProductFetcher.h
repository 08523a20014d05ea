#pragma once

#include "content/startup/LoaderSettings.h"
#include "data/catalogue/ProductHeader.h"
#include "platform/core/Routine.h"

#include <vector>

namespace Helvard::Content {

class BackendStatus;

/// Brings a country's product list and product documents from the back end to the device. An answer that is not the
/// document asked for never replaces a saved one, nor does a list of too few products. `country` is a country's name.
class ProductFetcher {
public:
    /// A country whose list has fewer offers nothing: a list of one product counts as none.
    static constexpr std::size_t FewestProducts = 2;

    /// Both must outlive it.
    ProductFetcher(BackendStatus& backend, const LoaderSettings& settings) : m_backend(backend), m_settings(settings) {}

    /// Sets the data store's available products to the country's list as the back end sends it. When the back end
    /// sends none, or one of too few products, the saved list stands in if it has enough, and the failed request is
    /// told later; else the store takes the short list that was sent or saved, or none, and `BackendDataUnavailable`
    /// shows unless the answer was empty. Never another country's list.
    /// It is asked for even when the back end counts as unreachable, and decides that anew.
    Routine LoadProductList(QString country);

    /// Saves the documents that have changed. Sends nothing while the back end counts as unreachable.
    Routine FetchProductsFromBackend(std::vector<Data::ProductHeader> headers, QString country);

private:
    void AcceptProductList(const QString& country, const QByteArray& answer) const;
    /// None when there is none, or it cannot be read.
    std::vector<Data::ProductHeader> SavedProductList(const QString& country) const;

    BackendStatus& m_backend;
    const LoaderSettings& m_settings;
};

} // namespace Helvard::Content
