import QtQuick
import Helvard.Toolkit

// What a list shows while it has no entries. A child, such as a button, goes below the texts.
Column {
    id: root

    property string icon: "inbox"
    property string message
    property string title

    spacing: Theme.gap
    width: parent ? Math.min(parent.width, Theme.dialogWidth) : 0
    x: parent ? Math.round((parent.width - width) / 2) : 0

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.sunken
        height: 64
        radius: 32
        width: 64

        Icon {
            anchors.centerIn: parent
            color: Theme.secondaryText
            name: root.icon
            size: 26
        }
    }
    HeadingText {
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        topPadding: Theme.gap
        visible: text !== ""
        width: root.width
    }
    BodyText {
        bottomPadding: Theme.gap
        color: Theme.secondaryText
        horizontalAlignment: Text.AlignHCenter
        leftPadding: Theme.margin
        rightPadding: Theme.margin
        text: root.message
        visible: text !== ""
        width: root.width
    }
}
