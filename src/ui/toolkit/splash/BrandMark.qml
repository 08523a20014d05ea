import QtQuick
import Helvard.Toolkit

// The app's sign: the portal of an elevator, its doors ajar, under the light of the floor indicator.
Item {
    id: mark

    property color color: Theme.accent
    readonly property real unit: height / 20

    implicitHeight: 80
    implicitWidth: 14 * unit

    Rectangle {
        color: mark.color
        height: Math.round(mark.unit)
        radius: height / 2
        width: 4 * mark.unit
        x: 5 * mark.unit
    }
    Rectangle {
        color: mark.color
        height: 17 * mark.unit
        radius: mark.unit / 2
        width: 6 * mark.unit
        y: 3 * mark.unit
    }
    Rectangle {
        color: mark.color
        height: 17 * mark.unit
        opacity: 0.6
        radius: mark.unit / 2
        width: 6 * mark.unit
        x: 8 * mark.unit
        y: 3 * mark.unit
    }
}
