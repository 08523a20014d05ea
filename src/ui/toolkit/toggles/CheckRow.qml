import QtQuick
import Helvard.Toolkit

// A PlainToggle as a check box with its text.
PlainToggle {
    id: toggle

    property alias text: face.text

    Accessible.checked: isOn
    Accessible.name: text
    Accessible.role: Accessible.CheckBox
    implicitHeight: face.implicitHeight
    width: parent ? parent.width : 0

    CheckFace {
        id: face

        control: toggle
    }
}
