import QtQuick
import Helvard.Screens
import Helvard.Toolkit

FormKeyboardBase {
    anchors.fill: parent
    simulatedKeyboard: panel

    Rectangle {
        id: panel

        anchors.bottom: parent.bottom
        color: Theme.sunken
        height: Math.round(parent.height * 0.35)
        objectName: "simulatedKeyboard"
        visible: false
        width: parent.width

        InputBlocker {}
        Divider {}
        SecondaryButton {
            anchors.centerIn: parent
            icon: "keyboard"
            objectName: "closeButton"
            text: "Close the simulated keyboard"

            onClicked: panel.visible = false
        }
    }
}
