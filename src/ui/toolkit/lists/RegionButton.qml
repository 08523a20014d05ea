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
    }
    Icon {
        id: pin

        color: Theme.accent
        name: "geo-alt-fill"
        size: 28
        visible: false
    }
}
