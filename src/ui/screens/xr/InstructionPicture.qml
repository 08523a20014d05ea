import QtQuick
import Helvard.Toolkit

// The large icon at the head of a short manual.
Rectangle {
    property alias icon: glyph.name

    color: Theme.accentSoft
    height: 200
    radius: Theme.radius
    width: parent ? parent.width : 0

    Icon {
        id: glyph

        anchors.centerIn: parent
        color: Theme.accent
        size: 96
    }
}
