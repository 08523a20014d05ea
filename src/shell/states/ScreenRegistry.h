#pragma once

#include "app/views/ViewController.h"
#include "platform/ui/Window.h"

namespace Helvard::Shell {

/// The screen of each state, in the order in which they are drawn.
std::vector<UI::ViewReference> LoadScreens(UI::Window& window);

} // namespace Helvard::Shell
