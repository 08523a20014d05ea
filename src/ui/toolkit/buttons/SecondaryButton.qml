import QtQuick
import QtQuick.Layouts
import Helvard.Toolkit

// An action beside the main one.
Pressable {
    id: button

    // For an action that deletes something.
    property bool destructive
    property alias icon: face.icon
    property alias text: face.text

    Accessible.name: text
    Accessible.role: Accessible.Button
    Layout.fillWidth: true
    implicitHeight: face.implicitHeight
    implicitWidth: face.implicitWidth

    ButtonFace {
        id: face

        border.color: button.available ? Theme.softOutline : Theme.line
        color: button.pressed ? Theme.pressed : Theme.card
        ink: !button.available ? Theme.disabledText : button.destructive ? Theme.error : Theme.text
    }
}
