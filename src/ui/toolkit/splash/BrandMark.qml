pragma ComponentBehavior: Bound
import QtQuick
import Helvard.Toolkit

// The app's sign: the portal of an elevator with its two doors, on the line of the floor.
Item {
    id: mark

    property color color: Theme.accent
    readonly property int unit: Math.max(1, Math.round(height / 26))

    implicitHeight: 80
    implicitWidth: 29 * unit

    Rectangle {
        id: portal

        anchors.horizontalCenter: parent.horizontalCenter
        border.color: mark.color
        border.width: mark.unit
        color: "transparent"
        height: mark.height
        width: 21 * mark.unit

        Row {
            spacing: mark.unit
            x: 3 * mark.unit
            y: 3 * mark.unit

            Repeater {
                model: [1, 0.55]

                Rectangle {
                    required property real modelData

                    color: mark.color
                    height: portal.height - 4 * mark.unit
                    opacity: modelData
                    width: 7 * mark.unit
                }
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        color: mark.color
        height: mark.unit
        width: mark.width
    }
}
