import QtQuick
import Helvard.Toolkit

// Dims and blocks the screen behind something modal.
InputBlocker {
    id: scrim

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        NumberAnimation on opacity {
            duration: Theme.quick
            from: 0
            running: scrim.visible
            to: 1
        }
    }
}
