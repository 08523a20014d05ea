/*
 * Names a session state by using its enum value as an index, so the table must keep the enum's
 * order and length.
 */
#include "platform/device/ar/ArSessionState.h"

#include <array>

namespace Helvard::Device {

QString ToString(ArSessionState state)
{
    constexpr std::array Names{"None",       "Unsupported", "CheckingAvailability", "NeedsInstall",
                               "Installing", "Ready",       "SessionInitializing",  "SessionTracking"};
    return QString::fromLatin1(Names.at(static_cast<std::size_t>(state)));
}

} // namespace Helvard::Device
