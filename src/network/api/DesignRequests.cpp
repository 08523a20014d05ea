/*
 * Serialises a design for posting and turns the answer into a link.
 */
#include "network/api/DesignRequests.h"

#include "data/design/Design.h"
#include "network/BackendSettings.h"
#include "platform/core/Json.h"

namespace Helvard::Networking {

// Later changes to the design do not reach the stored body.
ShareDesignApiRequest::ShareDesignApiRequest(const Data::Design& design) : json(design.ToJson()) {}

QString ShareDesignApiRequest::GetShareServerAddress()
{
    return BackendSettings::Current().EndpointsOf(Mode()).shareBase;
}

QString ShareDesignApiRequest::ShareResponseUrl() const
{
    if (!IsDone() || Response().isNetworkError)
        return u""_s;
    const auto answer = Json::TryRead<ShareDesignResponse>(Response().body);
    if (!answer || answer->id.isEmpty())
        return u""_s;
    // Uses the mode in force now, not at sending; an id "a/b" ends the link as "a%2Fb".
    return GetShareServerAddress() + u"#/share/"_s + Encoded(answer->id);
}

} // namespace Helvard::Networking
