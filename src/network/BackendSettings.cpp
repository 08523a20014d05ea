/*
 * Reads the back-end section of the settings and picks the servers of a mode from it. Each call
 * returns copies, so changing a result leaves the settings alone.
 */
#include "network/BackendSettings.h"

#include "platform/core/Settings.h"

namespace Helvard::Networking {

BackendSettings BackendSettings::Current()
{
    return Settings::Instance().Section<BackendSettings>(SectionName);
}

Endpoints BackendSettings::EndpointsOf(ApiRequestMode mode) const
{
    switch (mode) {
    case ApiRequestMode::Production: return production;
    case ApiRequestMode::QA1: return qa1;
    case ApiRequestMode::QA2: return qa2;
    case ApiRequestMode::Localhost: return localhost;
    case ApiRequestMode::Offline: return offline;
    case ApiRequestMode::Development: return development;
    }
    // Reached only by a cast number such as 9; contentHost stays empty.
    return {.api = production.api, .assetServer = production.assetServer, .shareBase = production.shareBase};
}

} // namespace Helvard::Networking
