import QtQuick
import Helvard.Toolkit

// A PlainToggle for a short option.
PlainToggle {
    id: toggle

    property alias text: face.text

    Accessible.checked: isOn
    Accessible.name: text
    Accessible.role: Accessible.RadioButton
    implicitHeight: face.implicitHeight
    implicitWidth: face.implicitWidth

    ChipFace {
        id: face

        control: toggle
        phase: toggle.isOn ? 1 : 0
    }
}
