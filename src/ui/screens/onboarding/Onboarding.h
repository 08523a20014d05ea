#pragma once

// What the onboarding screens have in common.

#include "app/states/StateType.h"

#include <functional>

namespace Helvard::Data {
struct UserSettings;
} // namespace Helvard::Data

namespace Helvard::UI::Onboarding {

/// The settings that the screens fill in.
Data::UserSettings& User();
void SaveUser();

/// Makes the user's language the one that the app shows.
void LoadLanguage();

/// Loads the products of the user's market and country, and goes to `to`; back to `from` when there are too few,
/// after `undo` when one is given.
void ReloadProducts(StateType from, StateType to, std::function<void()> undo = {});

void GoTo(StateType state);

/// Takes back the switch of market with which the market setting began the current onboarding. False when it began
/// none.
bool TakeBackMarketSwitch();

} // namespace Helvard::UI::Onboarding
