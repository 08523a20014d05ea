import QtQuick

// Keeps touches and the wheel from what lies behind it, such as the 3D view.
MouseArea {
    acceptedButtons: Qt.AllButtons
    anchors.fill: parent

    onWheel: wheel => wheel.accepted = true
}
