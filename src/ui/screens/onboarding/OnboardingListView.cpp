/*
 * Records whether the screen serves as a setting or a step, and for which market, before showing
 * it.
 */
#include "ui/screens/onboarding/OnboardingListView.h"

#include "data/reference/UserSettings.h"
#include "ui/screens/onboarding/Onboarding.h"

namespace Helvard::UI {

void OnboardingListView::Show(bool inSettings)
{
    m_inSettings = inSettings;
    m_marine = Onboarding::User().marineMode;
    emit useChanged();
    Enable();
}

} // namespace Helvard::UI
