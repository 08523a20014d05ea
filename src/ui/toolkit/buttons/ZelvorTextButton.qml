import QtQuick
import Helvard.Toolkit

ZelvorTextButtonBase {
    id: button

    property alias icon: face.icon

    Accessible.name: text
    Accessible.role: Accessible.Button
    implicitHeight: face.implicitHeight
    implicitWidth: face.implicitWidth

    ButtonFace {
        id: face

        border.color: button.available ? Theme.softOutline : Theme.line
        color: button.pressed ? Theme.pressed : Theme.blend(Theme.card, Theme.accentSoft, button.phase)
        ink: button.available ? Theme.text : Theme.disabledText
        text: button.text
    }
}
