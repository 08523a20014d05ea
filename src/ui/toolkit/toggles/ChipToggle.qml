import QtQuick
import Helvard.Toolkit

// A ZelvorToggle for a short option.
ZelvorToggle {
    id: toggle

    property alias icon: face.icon
    property alias text: face.text

    Accessible.checked: isOn
    Accessible.name: text
    Accessible.role: Accessible.RadioButton
    implicitHeight: face.implicitHeight
    implicitWidth: face.implicitWidth

    ChipFace {
        id: face

        control: toggle
        phase: toggle.phase
    }
}
