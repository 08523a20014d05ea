/*
 * A list screen that keeps the picked role to itself until Next writes it to the settings, as the
 * marine role or the building role depending on the market.
 */
#pragma once

#include "data/catalogue/Role.h"
#include "ui/screens/onboarding/OnboardingListView.h"

namespace Helvard::UI {

/// Chooses the user's role in the current market.
class OnboardingRoleView : public OnboardingListView {
    Q_OBJECT
    QML_NAMED_ELEMENT(OnboardingRoleViewBase)

public:
    using OnboardingListView::Enable;
    void Enable(Data::IDataContext& dataContext) override;
    void NextPressed() override;
    void BackButtonPressed() override;

private:
    void SelectRole(const Data::Role& role);

    // Emptied whenever the screen is shown. NextPressed logs an error and stays while it is empty.
    std::optional<Data::Role> m_currentSelection;
};

} // namespace Helvard::UI
