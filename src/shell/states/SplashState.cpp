#include "shell/states/SplashState.h"

#include "content/startup/SplashController.h"
#include "platform/ui/Screen.h"

namespace Helvard::States {

void SplashState::OnStateEnable()
{
    Controllers::SplashController::Instance().Initialize();
    UI::Screen::SetNeverSleep(true);
}

} // namespace Helvard::States
