import QtQuick
import Helvard.Toolkit

// A picture over its name. For a larger or a taller one, set `width` and `pictureHeight`.
ComponentButtonBase {
    id: toggle

    property alias fit: face.fit
    property alias pictureHeight: face.pictureHeight

    implicitHeight: face.implicitHeight
    implicitWidth: 96

    PickerTile {
        id: face

        button: toggle
    }
}
