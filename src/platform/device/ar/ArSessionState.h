#pragma once

#include <QString>

namespace Helvard::Device {

/// From `Ready` on, AR can be used. The order is relied on.
enum class ArSessionState {
    None,
    Unsupported,
    CheckingAvailability,
    NeedsInstall,
    Installing,
    Ready,
    /// The camera runs, and the marker is not in sight.
    SessionInitializing,
    SessionTracking,
};

QString ToString(ArSessionState state);

} // namespace Helvard::Device
