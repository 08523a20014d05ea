/*
 * Builds content network addresses from a mode's host: the scheme and the app folder are put
 * around it, then each public function appends its own last part.
 */
#include "network/CDNAddresses.h"

#include "network/BackendSettings.h"
#include "platform/core/Log.h"
#include "platform/device/ContentPlatform.h"

namespace Helvard::Networking::CDNAddresses {
namespace {

QString AppFolderUrl(ApiRequestMode mode, bool secure)
{
    return (secure ? u"https://"_s : u"http://"_s) + GetCDNBaseAddress(mode) + u"/mobileApp/"_s;
}

} // namespace

QString GetCDNBaseAddress(ApiRequestMode mode)
{
    const QString host = BackendSettings::Current().EndpointsOf(mode).contentHost;
    // An empty host is logged but still returned, so callers carry on with it.
    if (host.isEmpty())
        Log::Error(u"Unknown CDN type requested "_s + ToString(mode));
    return host;
}

QString GetContentUrl(ApiRequestMode mode)
{
    using enum ApiRequestMode;
    // These three modes use plain HTTP; QA1, for one, gets HTTPS.
    return AppFolderUrl(mode, mode != Localhost && mode != Offline && mode != Development) +
           Device::ContentPlatformFolder();
}

QString GetConnectionUrl(ApiRequestMode mode)
{
    return AppFolderUrl(mode, mode != ApiRequestMode::Localhost) + u"connection"_s;
}

} // namespace Helvard::Networking::CDNAddresses
