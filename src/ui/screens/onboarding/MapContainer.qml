import QtQuick
import Helvard.Toolkit
import Helvard.Screens

MapContainerBase {
    id: container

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

        Icon {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: Math.round(-container.mapPosition.x * width / container.mapZoom)
            anchors.verticalCenterOffset: Math.round(container.mapPosition.y * height / container.mapZoom)
            color: Theme.accent
            height: Math.round(width * 69 / 144)
            name: ":/packaged/drawings/world.svg"
            objectName: "worldMap"
            opacity: 0.7
            width: Math.round(container.mapWidth * container.mapZoom)
        }
    }
    Card {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 12
        height: 32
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
