/*
 * Turns the mode name in the settings into a mode, afresh on each call.
 */
#include "network/BuildSettingsAsset.h"

#include "network/BackendSettings.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Failure.h"

namespace Helvard::DevelopmentUtilities {

BuildSettingsAsset BuildSettingsAsset::Current()
{
    const QString name = Networking::BackendSettings::Current().apiMode;
    const auto mode = Networking::ParseApiRequestMode(name);
    // No default stands in for a bad name; since case matters, "qa1" throws as well.
    if (!mode)
        throw Failure(u"The settings name an unknown back-end mode, \"%1\""_s.arg(name));
    return {.apiMode = *mode, .buildCommitHash = BuildInfo::CommitHash()};
}

} // namespace Helvard::DevelopmentUtilities
