import QtQuick
import Helvard.Toolkit

// The background of whatever rises from the bottom edge. Its lower corners lie below that edge.
Item {
    anchors.fill: parent

    Rectangle {
        border.color: Theme.line
        color: Theme.surface
        height: parent.height + radius
        radius: Theme.sheetRadius
        width: parent.width + 2
        x: -1
    }
    InputBlocker {}
}
