#pragma once

#include "network/ApiRequestMode.h"

/// Addresses on the content network.
namespace Helvard::Networking::CDNAddresses {

/// The mode's content host, without a scheme. A mode that has none is logged and gives the empty text.
QString GetCDNBaseAddress(ApiRequestMode mode);

/// The folder of this platform's content packages, without a trailing "/".
QString GetContentUrl(ApiRequestMode mode);

/// What answers for as long as the content host is alive.
QString GetConnectionUrl(ApiRequestMode mode);

} // namespace Helvard::Networking::CDNAddresses
