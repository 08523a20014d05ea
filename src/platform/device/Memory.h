#pragma once

namespace Helvard::Device {

/// Whether less than a twentieth of the device's memory is still to be had; false where the system does not say.
bool IsMemoryLow();

} // namespace Helvard::Device
