import QtQuick
import Helvard.Toolkit
import Helvard.Screens

OnboardingLanguageViewBase {
    id: view

    contentRoot: page.column
    topBar: page.topBar

    buttonTemplate: LanguageButton {}

    OnboardingListPage {
        id: page

        screen: view
        settingsKey: "ui-mobile-settings-language-header"
        stepKey: "ui-mobile-onboarding-language-header"
        lead: view.inSettings ? "" : qsTrId("ui-onboarding-greeting")
        step: 1

        MarketBanner {
            marine: view.marine
        }
    }
}
