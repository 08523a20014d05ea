import QtQuick
import QtQuick.Layouts
import Helvard.Toolkit

// One line of a short manual: an icon and what to do.
RowLayout {
    property alias icon: glyph.name
    property alias text: label.text

    spacing: Theme.margin
    width: parent ? parent.width : 0

    Rectangle {
        color: Theme.sunken
        implicitHeight: Theme.touchTarget
        implicitWidth: Theme.touchTarget
        radius: height / 2

        Icon {
            id: glyph

            anchors.centerIn: parent
        }
    }
    BodyText {
        id: label

        Layout.fillWidth: true
    }
}
