import QtQuick
import Helvard.Toolkit

DecoMirrorButtonBase {
    id: toggle

    implicitHeight: face.implicitHeight
    implicitWidth: face.implicitWidth

    onToggled: on => toggle.OnTogglePressed(on)

    PickerTile {
        id: face

        button: toggle
    }
}
