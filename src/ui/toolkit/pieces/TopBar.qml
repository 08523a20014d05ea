import QtQuick
import Helvard.Toolkit

// The way back, the title and, as its children, the actions on the right.
Rectangle {
    id: bar

    default property alias actions: actionRow.data
    property alias backIcon: backButton.icon
    property bool showBack: true
    property string title

    signal back

    color: Theme.surface
    implicitHeight: Theme.barHeight
    width: parent ? parent.width : 0

    IconButton {
        id: backButton

        anchors.verticalCenter: parent.verticalCenter
        icon: "arrow-left"
        objectName: "backButton"
        text: qsTrId("ui-toolkit-back")
        visible: bar.showBack
        x: Theme.halfGap

        onClicked: bar.back()
    }
    HeadingText {
        anchors.left: bar.showBack ? backButton.right : parent.left
        anchors.leftMargin: bar.showBack ? Theme.halfGap : Theme.margin
        anchors.right: actionRow.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        objectName: "title"
        text: bar.title
        wrapMode: Text.NoWrap
    }
    Row {
        id: actionRow

        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
    }
}
