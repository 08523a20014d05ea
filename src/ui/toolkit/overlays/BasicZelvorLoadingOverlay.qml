import QtQuick
import Helvard.Toolkit

// Blocks the screen during a short wait of unknown length.
Item {
    id: overlay

    // Without it, the overlay still blocks the screen, unseen.
    property bool drawn: true

    anchors.fill: parent

    Scrim {
        opacity: overlay.drawn ? 1 : 0
    }
    Rectangle {
        anchors.centerIn: parent
        color: Theme.surface
        height: column.height + 2 * 28
        radius: Theme.sheetRadius
        visible: overlay.drawn
        width: 240

        Column {
            id: column

            anchors.centerIn: parent
            spacing: 20
            width: parent.width - 2 * Theme.margin

            BrandMark {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 40
            }
            BodyText {
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("ui-toolkit-loading")
                width: column.width
            }
            ZelvorBarAnimation {
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
