import QtQuick
import Helvard.Toolkit

// A button over the car or the camera's picture: a white pill with an icon and its name.
Pressable {
    id: button

    property alias icon: face.icon
    property alias text: face.text

    Accessible.name: text
    Accessible.role: Accessible.Button
    implicitHeight: Theme.touchTarget
    implicitWidth: face.implicitWidth
    opacity: available ? 1 : Theme.disabledOpacity

    ButtonFace {
        id: face

        border.color: Theme.line
        border.width: 1
        color: button.pressed ? Theme.pressed : Theme.card
        implicitHeight: Theme.touchTarget
        ink: button.available ? Theme.text : Theme.disabledText
        padding: Theme.margin
        radius: height / 2
    }
}
