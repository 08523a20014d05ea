import QtQuick
import Helvard.Toolkit

// A thin bar, filled from the left by `value`, 0 to 1.
Rectangle {
    id: track

    property color fillColor: Theme.accent
    property real value

    color: Theme.line
    implicitHeight: 4
    radius: height / 2

    Rectangle {
        color: track.fillColor
        height: track.height
        radius: track.radius
        width: track.width * Math.max(0, Math.min(1, track.value))
    }
}
