#pragma once

#include "network/ApiRequestMode.h"
#include "platform/core/JsonRecord.h"

namespace Helvard::Networking {

/// The servers of one mode.
struct Endpoints {
    /// The API's base address, without a trailing "/".
    QString api;
    /// Where the rules files lie; ends in "/".
    QString assetServer;
    /// What share links begin with; ends in "/" or is empty.
    QString shareBase;
    /// A host name or address, with its port if need be, and without a scheme. Empty when the mode has none.
    QString contentHost;

    HELVARD_JSON_RECORD(Endpoints, api, assetServer, shareBase, contentHost)
};

/// The section "backend" of the settings. Never log or show it: it holds the secrets.
struct BackendSettings {
    static constexpr const char* SectionName = "backend";

    /// The name of the mode in which the app starts.
    QString apiMode;
    /// The credentials of `Production`.
    QString productionKey;
    QString productionSecret;
    /// The credentials of every other mode.
    QString placeholderKey;
    QString placeholderSecret;
    Endpoints production;
    Endpoints qa1;
    Endpoints qa2;
    Endpoints localhost;
    Endpoints offline;
    Endpoints development;

    static BackendSettings Current();

    /// A value that is no mode gets the servers of `Production`, but no content host.
    Endpoints EndpointsOf(ApiRequestMode mode) const;

    HELVARD_JSON_RECORD(BackendSettings, apiMode, productionKey, productionSecret, placeholderKey, placeholderSecret,
                        production, qa1, qa2, localhost, offline, development)
};

} // namespace Helvard::Networking
