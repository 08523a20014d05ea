/*
 * Starts the app and checks that the display is kept awake during the splash state and released
 * once the marine-mode onboarding state is reached.
 */
#include "Journey.h"

#include "platform/ui/Screen.h"

namespace Helvard::Testing {
namespace {

class StatesJourney : public Journey {};

TEST_F(StatesJourney, TheDisplayStaysAwakeOnlyWhileTheAppStarts)
{
    Start();
    EXPECT_EQ(CurrentState(), StateType::Splash);
    EXPECT_TRUE(UI::Screen::NeverSleeps());
    WaitForState(StateType::OnboardingMarineMode);
    EXPECT_FALSE(UI::Screen::NeverSleeps());
}

} // namespace
} // namespace Helvard::Testing
