#pragma once

// Each function builds one part of the app and connects it to the parts before it. They run in this order.

#include "shell/LaunchOptions.h"
#include "shell/Services.h"

namespace Helvard::Shell {

void WirePlatform(Services& services, const LaunchOptions& options, const Clock& clock);
/// The application root and its services, the data store, the device's files and the rules.
void WireApp(Services& services, const LaunchOptions& options);
void WireScene(Services& services);
void WireContent(Services& services, const LaunchOptions& options);
/// Fills the window.
void WireUi(Services& services);

} // namespace Helvard::Shell
