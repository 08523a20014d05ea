import QtQuick
import Helvard.Toolkit

// The TileFace of a picker button, showing the button's record.
TileFace {
    required property PickerToggle button

    Accessible.checked: button.isOn
    Accessible.name: button.label
    Accessible.role: Accessible.RadioButton
    control: button
    drawing: button.drawing
    phase: button.phase
    sprite: button.sprite
    text: button.label
}
