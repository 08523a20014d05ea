import QtQuick
import QtQuick.Layouts
import Helvard.Toolkit
import Helvard.Screens

// The frame of an onboarding screen, which ends in Next. As a setting it has a title and Save.
StepPage {
    id: page

    // What stands above the button.
    property alias extras: extraActions.data
    property bool inSettings
    property bool marine
    property alias nextInteractable: nextButton.interactable
    property string nextText: qsTrId(inSettings ? "ui-mobile-general-save" : "ui-mobile-general-next")

    signal next

    steps: inSettings ? 0 : marine ? 2 : 5

    footer: Column {
        id: actionColumn

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.gap

        Column {
            id: extraActions

            width: actionColumn.width
        }
        PrimaryButton {
            id: nextButton

            objectName: "nextButton"
            text: page.nextText
            width: actionColumn.width

            onClicked: page.next()
        }
    }
}
