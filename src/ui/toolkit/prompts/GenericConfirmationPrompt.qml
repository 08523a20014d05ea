import QtQuick
import Helvard.Toolkit

// Fills its parent, which should be the whole screen. An option without a text is left out; the first is the main one.
// Children stand between the message and the options.
GenericConfirmationPromptBase {
    id: prompt

    default property alias content: extras.data
    property alias destructive: dialog.destructive
    property alias icon: dialog.icon
    property alias message: dialog.message
    property alias option1Text: option1.text
    property alias option2Text: option2.text
    property alias option3Text: option3.text
    property alias title: dialog.title

    // For QML, after the option's listeners in C++: 1, 2 or 3.
    signal answered(int option)

    anchors.fill: parent
    z: 100

    PromptDialog {
        id: dialog

        Column {
            id: extras

            spacing: Theme.gap
            width: parent.width
        }
        PrimaryButton {
            id: option1

            destructive: dialog.destructive
            objectName: "option1"
            visible: text !== ""
            width: parent.width

            onClicked: { prompt.OnOption1Press(); prompt.answered(1) }
        }
        SecondaryButton {
            id: option2

            objectName: "option2"
            visible: text !== ""
            width: parent.width

            onClicked: { prompt.OnOption2Press(); prompt.answered(2) }
        }
        TextButton {
            id: option3

            objectName: "option3"
            visible: text !== ""
            width: parent.width

            onClicked: { prompt.OnOption3Press(); prompt.answered(3) }
        }
    }
}
