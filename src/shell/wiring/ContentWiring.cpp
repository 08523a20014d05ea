#include "shell/wiring/Wiring.h"

namespace Helvard::Shell {

void WireContent(Services&, const LaunchOptions&) {}

} // namespace Helvard::Shell
