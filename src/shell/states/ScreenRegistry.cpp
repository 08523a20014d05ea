#include "shell/states/ScreenRegistry.h"

namespace Helvard::Shell {

std::vector<UI::ViewReference> LoadScreens(UI::Window& window)
{
    std::vector<UI::ViewReference> screens;
    [[maybe_unused]] const auto add = [&](StateType state, const char* module, const QString& name) {
        screens.push_back({state, window.LoadTemplate(u"Helvard."_s + QLatin1StringView(module), name)});
    };

    // Start-up and onboarding

    // Choosing a product

    // The car, in 3D, AR and stereo

    // The edit menu and the walls

    // The other editors

    // Finishes from a photo

    // Saved designs

    // Contact and settings

    return screens;
}

} // namespace Helvard::Shell
