import QtQuick
import QtQuick.Layouts
import Helvard.Toolkit

// The one action that a screen or a prompt is there for.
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

        readonly property color pressedColor: button.destructive ? Theme.errorPressed : Theme.accentPressed
        readonly property color restColor: button.destructive ? Theme.error : Theme.accent

        color: !button.available ? Theme.line : button.pressed ? pressedColor : restColor
        ink: button.available ? Theme.inverseText : Theme.disabledText
    }
}
