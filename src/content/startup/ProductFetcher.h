#pragma once

#include "content/startup/LoaderSettings.h"
#include "data/catalogue/ProductHeader.h"
#include "platform/core/Routine.h"
#include "platform/core/Slots.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Helvard::Networking {
class AvailableProductsApiRequest;
}

namespace Helvard::Content {

class BackendStatus;
class StandIn;

/// Brings a country's product list and product documents from the back end to the device. An answer that is not the
/// document asked for never replaces a saved one, nor does a list of too few products. `country` is a country's name.
class ProductFetcher {
public:
    /// A country whose list has fewer offers nothing: a list of one product counts as none.
    static constexpr std::size_t FewestProducts = 2;
    /// Product requests under way at once, each of which holds its answer until it is saved.
    static constexpr int MostAtOnce = 4;

    /// Both must outlive it.
    ProductFetcher(BackendStatus& backend, const LoaderSettings& settings) : m_backend(backend), m_settings(settings) {}

    /// Sets the data store's available products to the country's list as the back end sends it. When the back end
    /// sends none, or one of too few products, the saved list stands in if it has enough, and the failed request is
    /// told later; else the store takes the short list that was sent or saved, or none, and `BackendDataUnavailable`
    /// shows unless the answer was empty. Never another country's list.
    /// It is asked for even when the back end counts as unreachable, and decides that anew.
    /// With a saved list of enough products, `standIn` bounds the wait: then the saved list is taken, and the answer,
    /// when it comes, is only saved, or told of as a failure.
    Routine LoadProductList(QString country, StandIn& standIn);

    /// Saves the documents that have changed, a few requests at once. Sends nothing while the back end counts as
    /// unreachable. The wait for products with a saved document is bounded by `standIn`; their requests then go on,
    /// and save what they bring for the next load.
    Routine FetchProductsFromBackend(std::vector<Data::ProductHeader> headers, QString country, StandIn& standIn);

    /// Whether requests that a wait has given up on are still under way.
    bool IsRefreshing() const;

private:
    Routine UpdateProduct(Data::ProductHeader header, QString country);
    Routine SaveLateProductList(std::shared_ptr<Networking::AvailableProductsApiRequest> request, QString country);
    void AcceptProductList(const QString& country, const QByteArray& answer) const;
    /// None when there is none, or it cannot be read.
    std::vector<Data::ProductHeader> SavedProductList(const QString& country) const;

    BackendStatus& m_backend;
    const LoaderSettings& m_settings;
    Slots m_productRequests{MostAtOnce};
    /// Owns the requests, so that they may outlast the wait for them.
    QObject m_requests;
    std::vector<RoutineHandle> m_late;
};

} // namespace Helvard::Content
