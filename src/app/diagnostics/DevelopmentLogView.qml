import QtQuick
import Helvard.App

// Give it a width. When the log grows long, its newest lines stay in view.
DevelopmentLogViewBase {
    id: root

    objectName: "developmentLog"
    height: Math.min(label.implicitHeight + 24, 280)
    visible: text !== ""
    clip: true

    Rectangle {
        anchors.fill: parent
        color: "#f2ffffff"
        border.color: "#d0d0d0"
    }

    Text {
        id: label

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        text: root.text
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        font.pixelSize: 12
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.Dismiss()
    }
}
