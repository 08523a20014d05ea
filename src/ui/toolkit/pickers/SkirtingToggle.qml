import QtQuick
import Helvard.Toolkit

SkirtingToggleBase {
    id: toggle

    implicitHeight: face.implicitHeight
    implicitWidth: 96

    PickerTile {
        id: face

        button: toggle
    }
}
