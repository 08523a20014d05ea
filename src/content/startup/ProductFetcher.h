#pragma once

#include "content/startup/LoaderSettings.h"
#include "data/catalogue/ProductHeader.h"
#include "platform/core/Routine.h"

#include <vector>

namespace Helvard::Content {

class BackendStatus;

/// Brings a country's product list and product documents from the back end to the device. An answer that is not the
/// document asked for never replaces a saved one. `country` is a country's name.
class ProductFetcher {
public:
    /// Both must outlive it.
    ProductFetcher(BackendStatus& backend, const LoaderSettings& settings) : m_backend(backend), m_settings(settings) {}

    /// Sets the data store's available products to the country's list as the back end sends it, unless that list is
    /// empty. When the back end sends no list, the saved one stands in, else none: never another country's.
    /// It is asked for even when the back end counts as unreachable, and decides that anew.
    Routine LoadProductList(QString country);

    /// Saves the documents that have changed. Sends nothing while the back end counts as unreachable.
    Routine FetchProductsFromBackend(std::vector<Data::ProductHeader> headers, QString country);

private:
    void AcceptProductList(const QString& country, const QByteArray& answer) const;
    /// Whether the saved list offers anything.
    bool TakeSavedProductList(const QString& country) const;

    BackendStatus& m_backend;
    const LoaderSettings& m_settings;
};

} // namespace Helvard::Content
