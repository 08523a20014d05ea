import QtQuick
import Helvard.Toolkit

CeilingLightToggleBase {
    id: toggle

    Accessible.checked: isOn
    Accessible.name: label
    Accessible.role: Accessible.RadioButton
    implicitHeight: face.implicitHeight
    implicitWidth: face.implicitWidth

    ChipFace {
        id: face

        control: toggle
        icon: "circle"
        phase: toggle.phase
        text: toggle.label

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            border.color: Theme.softOutline
            color: toggle.lightColor
            height: 20
            radius: 10
            width: 20
            x: 12
        }
    }
}
