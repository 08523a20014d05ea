#pragma once

#include "network/api/ApiRequest.h"

namespace Helvard::Networking {

/// Answered with the product list of the country of that name.
class AvailableProductsApiRequest final : public ApiRequest {
public:
    explicit AvailableProductsApiRequest(QString countryName) : country(std::move(countryName)) {}

    QString GetEndpoint() const override { return u"/public/frontline/%1/available/mobile"_s.arg(Encoded(country)); }

    const QString country;
};

/// Answered with `Updated` and the product document, with `NotUpdated` or with `NotAvailable`.
class ProductApiRequest final : public ApiRequest {
public:
    ProductApiRequest(QString productId, QString countryName, QString lastUpdated)
        : product(std::move(productId)), country(std::move(countryName)), timestamp(std::move(lastUpdated))
    {
    }

    QString GetEndpoint() const override
    {
        return u"/public/package/%1/%2/mobile?all_data=true&no_fallback=true&lastUpdated=%3"_s.arg(
            Encoded(country), Encoded(product), Encoded(timestamp));
    }

    const QString product;
    const QString country;
    const QString timestamp;

protected:
    /// A whole range of components, finishes and models.
    qint64 MaximumAnswerBytes() const override { return 32 << 20; }
};

} // namespace Helvard::Networking
