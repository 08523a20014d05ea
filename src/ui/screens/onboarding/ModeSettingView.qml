import QtQuick
import Helvard.Screens

OnboardingMarineModeViewBase {
    id: view

    topBar: page.topBar

    OnboardingPage {
        id: page

        heading: qsTrId("ui-mobile-settings-mode-title")
        inSettings: true
        lead: qsTrId("ui-mobile-settings-mode-description")

        onBack: view.BackButtonPressed()
        onNext: view.SavePressed()

        MarketCard {
            chosen: !view.marineSelected
            selectable: true

            onClicked: view.ModeChanged(false)
        }
        MarketCard {
            chosen: view.marineSelected
            marine: true
            selectable: true

            onClicked: view.ModeChanged(true)
        }
    }
}
