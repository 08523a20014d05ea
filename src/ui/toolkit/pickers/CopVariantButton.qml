import QtQuick
import Helvard.Toolkit

// A ComponentButton that shows only its label, and widens to fit it.
ComponentButtonBase {
    id: button

    Accessible.checked: isOn
    Accessible.name: label
    Accessible.role: Accessible.RadioButton
    implicitHeight: face.implicitHeight
    implicitWidth: Math.max(Theme.swatchSize, face.implicitWidth)

    ChipFace {
        id: face

        control: button
        phase: button.phase
        text: button.label
    }
}
