import QtQuick
import Helvard.Screens
import Helvard.Toolkit

GraphicsSettingsViewBase {
    id: view

    highButton: high
    normalButton: normal
    objectName: "graphicsSettings"
    toggleGroup: group
    topBar: page.topBar

    ZelvorToggleGroup { id: group }
    OnboardingPage {
        id: page

        heading: qsTrId("ui-settings-graphics")
        inSettings: true
        lead: qsTrId("ui-settings-graphics-lead")

        onBack: view.BackButtonPressed()
        onNext: view.SavePressed()

        // Each stands for several levels, so pressing the one that is on still chooses something.
        RowToggle {
            id: high

            detail: qsTrId("ui-settings-graphics-high-detail")
            icon: "stars"
            ignoreRepress: false
            objectName: "highButton"
            text: qsTrId("ui-mobile-settings-graphics-settings-high-option")
            toggleGroup: group
        }
        RowToggle {
            id: normal

            detail: qsTrId("ui-settings-graphics-normal-detail")
            icon: "lightning-charge"
            ignoreRepress: false
            objectName: "normalButton"
            text: qsTrId("ui-mobile-settings-graphics-settings-normal-option")
            toggleGroup: group
        }
    }
}
