#pragma once

#include "network/ApiRequestMode.h"

namespace Helvard::DevelopmentUtilities {

/// What this build of the app was set up with.
struct BuildSettingsAsset {
    /// The mode in which the app starts.
    Networking::ApiRequestMode apiMode = Networking::ApiRequestMode::Localhost;
    QString buildCommitHash = u""_s;

    /// From the settings and the build. Throws `Failure` when the settings name a mode that does not exist.
    static BuildSettingsAsset Current();
};

} // namespace Helvard::DevelopmentUtilities
