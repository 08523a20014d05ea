#pragma once

#include "network/api/ApiRequest.h"
#include "platform/core/JsonRecord.h"

namespace Helvard::Data {
class Design;
}

namespace Helvard::Networking {

/// Answered with the shared design of that id.
class GetDesignApiRequest final : public ApiRequest {
public:
    explicit GetDesignApiRequest(QString id) : designId(std::move(id)) {}

    QString GetEndpoint() const override { return u"/public/predesign/"_s + Encoded(designId); }

    const QString designId;
};

struct ShareDesignResponse {
    QString id;

    HELVARD_JSON_RECORD(ShareDesignResponse, id)
};

/// Stores a design on the back end, as it is when the request is made, so that a link can open it.
class ShareDesignApiRequest final : public ApiRequest {
public:
    explicit ShareDesignApiRequest(const Data::Design& design);

    /// What share links begin with in the mode in force.
    static QString GetShareServerAddress();

    QString GetEndpoint() const override { return u"/public/predesign"_s; }

    /// The link to the design. Empty until the request is done, after a network error, and when the answer has no id.
    QString ShareResponseUrl() const;

    /// The body, in UTF-8.
    const QByteArray json;

protected:
    std::optional<QByteArray> Body() const override { return json; }
};

} // namespace Helvard::Networking
