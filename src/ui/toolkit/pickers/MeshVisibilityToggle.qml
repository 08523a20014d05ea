import QtQuick
import Helvard.Toolkit

MeshVisibilityToggleBase {
    id: toggle

    Accessible.checked: isOn
    Accessible.name: label
    Accessible.role: Accessible.CheckBox
    ignoreRepress: false
    implicitHeight: face.implicitHeight
    width: parent ? parent.width : 0

    RowFace {
        id: face

        control: toggle
        phase: toggle.phase
        selectable: true
        text: toggle.label
    }
}
