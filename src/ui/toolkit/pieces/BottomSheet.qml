import QtQuick
import Helvard.Toolkit

// A modal sheet. Its children form a column, which scrolls when it is too high. Open and close it with `visible`.
Item {
    id: root

    default property alias content: list.content
    property alias spacing: list.spacing
    property alias title: bar.title

    // The user has pressed the close button or beside the sheet.
    signal dismissed

    anchors.fill: parent
    visible: false
    z: 10

    Scrim {
        onClicked: root.dismissed()
    }
    Item {
        id: sheet

        property real sunk

        anchors.horizontalCenter: parent.horizontalCenter
        height: Math.min(bar.y + bar.height + list.contentHeight, root.height - 2 * Theme.barHeight)
        width: Math.min(root.width, Theme.contentWidth)
        y: root.height - height + sunk

        NumberAnimation on sunk {
            duration: Theme.calm
            easing.type: Easing.OutCubic
            from: 48
            running: root.visible
            to: 0
        }

        SheetSurface {}
        TopBar {
            id: bar

            color: "transparent"
            showBack: false
            y: Theme.halfGap

            IconButton {
                icon: "x-lg"
                objectName: "closeButton"
                text: qsTrId("ui-toolkit-close")

                onClicked: root.dismissed()
            }
        }
        VerticalList {
            id: list

            anchors.bottom: parent.bottom
            anchors.top: bar.bottom
            topPadding: 0
            width: parent.width
        }
    }
}
