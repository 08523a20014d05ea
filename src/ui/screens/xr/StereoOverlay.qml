import QtQuick
import Helvard.Screens
import Helvard.Toolkit

StereoOverlayBase {
    id: overlay

    anchors.fill: parent
    objectName: "stereoOverlay"

    // Helps to centre the phone in the viewer.
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.inverseText
        height: Theme.touchTarget
        width: 2
    }
    IconButton {
        floating: true
        icon: "x-lg"
        objectName: "exitButton"
        text: qsTrId("ui-vr-exit")
        x: Theme.gap
        y: Theme.gap

        onClicked: overlay.Exit()
    }
}
