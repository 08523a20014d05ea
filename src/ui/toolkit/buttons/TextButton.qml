import QtQuick
import Helvard.Toolkit

// The quietest action: a label in the accent colour.
Pressable {
    id: button

    property alias icon: face.icon
    property alias text: face.text

    Accessible.name: text
    Accessible.role: Accessible.Button
    implicitHeight: Theme.touchTarget
    implicitWidth: face.implicitWidth

    ButtonFace {
        id: face

        color: button.pressed ? Theme.accentSoft : "transparent"
        ink: button.available ? Theme.accent : Theme.disabledText
        padding: 12
    }
}
