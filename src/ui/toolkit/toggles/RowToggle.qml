import QtQuick
import Helvard.Toolkit

// A ZelvorToggle as a list row.
ZelvorToggle {
    id: toggle

    property alias detail: face.detail
    property alias icon: face.icon
    property alias text: face.text

    Accessible.checked: isOn
    Accessible.name: text
    Accessible.role: Accessible.RadioButton
    implicitHeight: face.implicitHeight
    width: parent ? parent.width : 0

    RowFace {
        id: face

        control: toggle
        phase: toggle.phase
        selectable: true
    }
}
