#pragma once

namespace Helvard::Device {

/// Asks the desktop not to blank the display, or withdraws the request.
void KeepAwake(bool awake);
bool IsKeptAwake();

} // namespace Helvard::Device
