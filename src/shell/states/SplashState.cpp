/*
 * Gives the splash screen's animation to the start-up loader, starts the loader and keeps the
 * display awake.
 */
#include "shell/states/SplashState.h"

#include "app/views/ViewBehaviour.h"
#include "app/views/ViewController.h"
#include "content/startup/SplashController.h"
#include "platform/ui/Items.h"
#include "platform/ui/Screen.h"
#include "ui/toolkit/splash/ZelvorBarAnimation.h"

namespace Helvard::States {

void SplashState::OnStateEnable()
{
    auto& loader = Controllers::SplashController::Instance();
    // The animation is handed over before Initialize, so the loader has it from the start; without
    // a view the loader starts all the same.
    if (UI::ViewBehaviour* screen = UI::ViewController::Instance().GetViewByStateType(Type()))
        loader.SetSplashAnimation(&UI::FindItem<UI::ZelvorBarAnimation>(*screen));
    loader.Initialize();
    UI::Screen::SetNeverSleep(true);
}

} // namespace Helvard::States
