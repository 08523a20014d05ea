import QtQuick
import Helvard.Toolkit

// A stroke that runs along a track: its head leads, and its tail catches up.
ZelvorBarAnimationBase {
    id: bar

    property color color: Theme.accent
    readonly property real turn: (frame + 1) / frameCount

    frameCount: 36
    implicitHeight: 3
    implicitWidth: 120
    objectName: "loadingBar"

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(bar.color, 0.2)
        radius: height / 2
    }
    Rectangle {
        color: bar.color
        height: bar.height
        radius: height / 2
        width: bar.width * (1 - Math.pow(1 - bar.turn, 2)) - x
        x: bar.width * Math.pow(bar.turn, 3)
    }
}
