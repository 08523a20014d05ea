#pragma once

#include "app/states/State.h"

namespace Helvard::States {

/// The states of the application machine.
std::unique_ptr<State> MakeApplicationTree();

} // namespace Helvard::States
