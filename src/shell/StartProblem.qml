import QtQuick
import QtQuick.Controls.Basic
import Helvard.Toolkit

// The one window of a start that cannot go on, for whoever started the app from the desktop and sees no terminal.
// The texts are not translated: the translations live in the data folder, which is what may be wrong.
Rectangle {
    id: root

    required property string message

    color: Theme.surface

    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 3 * Theme.margin }
        spacing: 2 * Theme.margin

        Text {
            color: Theme.text
            font { family: Theme.fontFamily; pixelSize: Theme.titleSize; weight: Font.DemiBold }
            text: "Helvard cannot start"
            width: parent.width
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "message"
            color: Theme.text
            font { family: Theme.fontFamily; pixelSize: Theme.bodySize }
            text: root.message
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.WrapAnywhere
        }
        Button {
            Accessible.name: text
            objectName: "closeButton"
            font { family: Theme.fontFamily; pixelSize: Theme.bodySize }
            height: 48
            palette { button: Theme.accent; buttonText: Theme.inverseText }
            text: "Close"
            onClicked: Qt.quit()
        }
    }
}
