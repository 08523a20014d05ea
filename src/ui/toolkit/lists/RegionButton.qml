import QtQuick
import Helvard.Toolkit

RegionButtonBase {
    id: entry

    implicitHeight: face.implicitHeight
    selectionMarker: pin
    width: parent ? parent.width : 0

    ListButtonFace {
        id: face

        button: entry
        selectable: false
        trailingIcon: "chevron-right"
    }
    Icon {
        id: pin

        anchors.verticalCenter: parent.verticalCenter
        color: Theme.accent
        name: "geo-alt-fill"
        visible: false
        x: entry.width - width - 44
    }
}
