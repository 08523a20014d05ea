import QtQuick
import Helvard.Toolkit

// An empty ring, or a `square` box, that fills and gets a tick when chosen.
Rectangle {
    id: mark

    property real phase
    property bool square

    border.color: Theme.blend(Theme.outline, Theme.accent, phase)
    border.width: 1
    color: Theme.blend(Theme.card, Theme.accent, phase)
    implicitHeight: 22
    implicitWidth: 22
    radius: square ? 6 : width / 2

    Icon {
        anchors.centerIn: parent
        color: Theme.inverseText
        name: "check-lg"
        opacity: mark.phase
        size: mark.width - 6
    }
}
