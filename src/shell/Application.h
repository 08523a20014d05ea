#pragma once

#include "shell/LaunchOptions.h"
#include "shell/Services.h"

namespace Helvard::Shell {

/// The composition root: the whole app, built and in its first state.
/// The caller shows the `UI::Window` and runs or steps the `FrameLoop`.
class Application {
public:
    /// `clock` must outlive the app. Throws `Failure`, with one line for the user, when the app cannot run here.
    Application(const LaunchOptions& options, const Clock& clock);

private:
    Services m_services;
};

} // namespace Helvard::Shell
