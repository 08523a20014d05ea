#pragma once

#include "network/CDNAddresses.h"
#include "network/api/ApiRequest.h"

namespace Helvard::Networking {

/// Whether the API answers at all.
class ConnectionApiRequest final : public ApiRequest {
public:
    QString GetEndpoint() const override { return u"/public/check/"_s; }
};

/// Answered with the newest version of the app as text, possibly within double quotes.
class VersionApiRequest final : public ApiRequest {
public:
    QString GetEndpoint() const override { return u"/public/frontline/version/mobile"_s; }
};

/// Whether the content host answers. Its endpoint is a whole address.
class CdnConnectionRequest final : public ApiRequest {
public:
    CdnConnectionRequest() : ApiRequest(TimeoutSeconds) {}

    QString GetEndpoint() const override { return CDNAddresses::GetConnectionUrl(Mode()); }
    QString Uri() const override { return GetEndpoint(); }

private:
    static constexpr int TimeoutSeconds = 5;
};

} // namespace Helvard::Networking
