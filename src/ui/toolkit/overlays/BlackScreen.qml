import QtQuick
import Helvard.Toolkit

BlackScreenBase {
    id: screen

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: screen.darkness
    }
    Spinner {
        anchors.centerIn: parent
        color: Theme.inverseText
        visible: screen.busy
    }
    InputBlocker {
        visible: screen.fading
    }
}
