#include "shell/wiring/Wiring.h"

namespace Helvard::Shell {

void WireScene(Services&) {}

} // namespace Helvard::Shell
