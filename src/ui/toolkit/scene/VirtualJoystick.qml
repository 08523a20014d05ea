import QtQuick
import Helvard.Toolkit

VirtualJoystickBase {
    implicitHeight: 120
    implicitWidth: 120

    Rectangle {
        color: Theme.accent
        height: Theme.touchTarget
        radius: height / 2
        width: Theme.touchTarget
    }
    Card {
        anchors.fill: parent
        opacity: 0.7
        radius: height / 2
        z: -1
    }
}
