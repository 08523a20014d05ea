import QtQuick
import Helvard.Toolkit

// The drawing of a market: a skyline or a ship.
Rectangle {
    id: banner

    property bool marine

    color: Theme.accentSoft
    implicitHeight: Math.round(Math.min(width * 0.4, 200))
    radius: Theme.radius
    width: parent ? parent.width : 0

    Icon {
        anchors.fill: parent
        anchors.margins: Theme.gap
        color: Theme.accent
        name: banner.marine ? ":/packaged/drawings/ship.svg" : ":/packaged/drawings/skyline.svg"
    }
}
