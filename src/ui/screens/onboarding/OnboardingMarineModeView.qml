import QtQuick
import Helvard.Toolkit
import Helvard.Screens

OnboardingMarineModeViewBase {
    id: view

    topBar: page.topBar

    AppPage {
        id: page

        backIcon: "x-lg"

        onBack: view.BackButtonPressed()

        VerticalList {
            anchors.fill: parent
            spacing: Theme.margin

            TitleText {
                text: qsTrId("ui-mobile-onboarding-mode-title")
                width: parent.width
            }
            BodyText {
                bottomPadding: Theme.gap
                color: Theme.secondaryText
                text: qsTrId("ui-mobile-onboarding-mode-description")
                width: parent.width
            }
            MarketCard {
                onClicked: view.MarketPressed(false)
            }
            MarketCard {
                marine: true

                onClicked: view.MarketPressed(true)
            }
        }
    }
}
