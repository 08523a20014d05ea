import QtQuick
import Helvard.Toolkit

// The RowFace of a ToggleGroupButton, or of a class derived from it.
RowFace {
    required property ToggleGroupButtonBase button

    Accessible.checked: button.isOn
    Accessible.name: button.buttonText
    Accessible.role: Accessible.RadioButton
    control: button
    phase: button.isOn ? 1 : 0
    selectable: true
    text: button.buttonText
    textColor: !button.available ? Theme.disabledText : button.isOn ? Theme.accent : Theme.text
}
