import QtQuick
import Helvard.Toolkit
import Helvard.Screens

MapContainerBase {
    id: container

    // From the colour of the card at the edge of the window, on the side that `far` and `across` name, to none.
    component EdgeFade: Rectangle {
        id: fade

        property bool across
        property bool far

        height: Theme.gap
        width: Theme.gap

        gradient: Gradient {
            orientation: fade.across ? Gradient.Vertical : Gradient.Horizontal

            GradientStop {
                color: Theme.accentSoft
                position: fade.far ? 1 : 0
            }
            GradientStop {
                color: Qt.alpha(Theme.accentSoft, 0.9)
                position: fade.far ? 0.75 : 0.25
            }
            GradientStop {
                color: Qt.alpha(Theme.accentSoft, 0)
                position: fade.far ? 0 : 1
            }
        }
    }

    // The width of the whole map before it is zoomed.
    property real mapWidth: width - 2 * Theme.margin

    clip: true
    implicitHeight: Math.round(width * 0.5)
    width: parent ? parent.width : 0

    Rectangle {
        anchors.fill: parent
        color: Theme.accentSoft
        radius: Theme.radius
    }
    Item {
        anchors.fill: parent
        anchors.margins: Theme.halfGap
        clip: true
        objectName: "mapWindow"

        // Moved no further than the drawing still covers the window up to its faded edges, so that a region at an
        // edge of the world shows no gap.
        Icon {
            readonly property real spareX: Math.max(0, Math.floor((width - parent.width) / 2) + Theme.gap)
            readonly property real spareY: Math.max(0, Math.floor((height - parent.height) / 2) + Theme.gap)

            anchors.centerIn: parent
            anchors.horizontalCenterOffset: Math.round(
                Math.max(-spareX, Math.min(spareX, -container.mapPosition.x * width / container.mapZoom)))
            anchors.verticalCenterOffset: Math.round(
                Math.max(-spareY, Math.min(spareY, container.mapPosition.y * height / container.mapZoom)))
            color: Theme.accent
            height: Math.round(width * 69 / 144)
            name: ":/packaged/drawings/world.svg"
            objectName: "worldMap"
            opacity: 0.7
            width: Math.round(container.mapWidth * container.mapZoom)
        }
        // The window cuts through dots: its edges fade into the card instead.
        EdgeFade {
            height: parent.height
        }
        EdgeFade {
            far: true
            height: parent.height
            x: parent.width - width
        }
        EdgeFade {
            across: true
            width: parent.width
        }
        EdgeFade {
            across: true
            far: true
            width: parent.width
            y: parent.height - height
        }
    }
    Card {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 12
        height: 32
        objectName: "areaName"
        radius: 16
        visible: container.areaName !== ""
        width: area.width + Theme.wideMargin

        BodyText {
            id: area

            anchors.centerIn: parent
            font.weight: Font.Medium
            text: container.areaName
        }
    }
}
