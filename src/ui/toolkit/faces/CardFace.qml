import QtQuick
import Helvard.Toolkit

// The background of a card that is pressed or chosen. `phase` goes from 0, not chosen, to 1.
Rectangle {
    required property Pressable control
    property real phase

    anchors.fill: parent
    border.color: Theme.blend(Theme.line, Theme.accent, phase)
    border.width: phase > 0.5 ? 2 : 1
    color: control.pressed ? Theme.pressed : Theme.card
    opacity: control.available ? 1 : Theme.disabledOpacity
    radius: Theme.radius
}
