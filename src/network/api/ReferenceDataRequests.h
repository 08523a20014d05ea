#pragma once

// Each of these is answered with a JSON array of records.

#include "network/api/ApiRequest.h"

namespace Helvard::Networking {

class ProductFamiliesApiRequest final : public ApiRequest {
public:
    QString GetEndpoint() const override { return u"/public/data/product-families"_s; }
};

/// A list that the marine market has its own version of.
class MarketListApiRequest : public ApiRequest {
public:
    QString GetEndpoint() const override { return m_marine ? QString(m_path + u"?marine=true"_s) : m_path; }

protected:
    MarketListApiRequest(QString path, bool marine) : m_path(std::move(path)), m_marine(marine) {}

private:
    QString m_path;
    bool m_marine;
};

/// The marine market's building types are vessel types.
class BuildingTypesApiRequest final : public MarketListApiRequest {
public:
    explicit BuildingTypesApiRequest(bool marine) : MarketListApiRequest(u"/public/data/building-types"_s, marine) {}
};

class RolesApiRequest final : public MarketListApiRequest {
public:
    explicit RolesApiRequest(bool marine) : MarketListApiRequest(u"/public/data/roles"_s, marine) {}
};

class DomainApiRequest final : public ApiRequest {
public:
    QString GetEndpoint() const override { return u"/public/frontline/domain_data"_s; }
};

class ComponentTranslationKeyApiRequest final : public ApiRequest {
public:
    QString GetEndpoint() const override { return u"/public/data/component-translations"_s; }
};

class MarineCountriesApiRequest final : public ApiRequest {
public:
    QString GetEndpoint() const override { return u"/public/data/all-countries"_s; }
};

class CountriesApiRequest final : public ApiRequest {
public:
    QString GetEndpoint() const override { return u"/public/frontline/countries"_s; }
};

} // namespace Helvard::Networking
