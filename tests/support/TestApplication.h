#pragma once

#include "platform/ui/GuiApplication.h"

#include <memory>

namespace Helvard::Testing {

/// The application object of a test or benchmark program. It needs no display until a window is opened.
/// With HELVARD_TEST_LOG set, the whole log goes to the console.
std::unique_ptr<UI::GuiApplication> MakeTestApplication(int& argc, char** argv);

} // namespace Helvard::Testing
