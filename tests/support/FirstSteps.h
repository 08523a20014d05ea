#pragma once

// The way from a first start to the 3D car, as a user goes it.

#include "app/states/StateType.h"
#include "platform/core/Text.h"
#include "support/UiDriver.h"

namespace Helvard::Testing {

/// Writes into the data folder what an earlier run's onboarding leaves there, so that the next start opens the home
/// screen: an architect, or a naval architect in the marine market, in `country` (ISO alpha-3) who reads `language`.
void RememberOnboarding(const QString& dataFolder, const QString& country, const QString& language,
                        bool marine = false);
/// The state that the app is in now.
StateType CurrentState();
/// Waits until the app is in `state`, for at most `timeoutSeconds` on the test's clock.
void WaitForState(UiDriver& ui, StateType state, double timeoutSeconds = 120);

/// Waits for the home screen and the content, and puts away what the local mode shows over them.
void WaitForHome(UiDriver& ui, double timeoutSeconds = 120);

/// From the market screen to the home screen, as an architect in a country of Europe.
void Onboard(UiDriver& ui, const QString& language = u"en"_s, const QString& country = u"Germany"_s);
/// From the market screen to the home screen of the marine market.
void OnboardForMarine(UiDriver& ui);

/// From the list of products to the shape screen.
void ChoosePredesign(UiDriver& ui, const QString& productId, const QString& themeId, const QString& designId);

} // namespace Helvard::Testing
