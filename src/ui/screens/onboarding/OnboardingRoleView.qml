import QtQuick
import Helvard.Toolkit
import Helvard.Screens

OnboardingRoleViewBase {
    id: view

    contentRoot: page.column
    topBar: page.topBar

    buttonTemplate: RoleButton {}

    OnboardingListPage {
        id: page

        screen: view
        settingsKey: "ui-mobile-settings-role-header"
        stepKey: "ui-mobile-onboarding-role-header"
        lead: qsTrId("ui-onboarding-role-description")
        step: view.marine ? 1 : 2

        MarketBanner {
            marine: view.marine
        }
    }
}
