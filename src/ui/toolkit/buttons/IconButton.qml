import QtQuick
import Helvard.Toolkit

// A round button. Its `text` is not shown, but read out.
Pressable {
    id: button

    property color color: Theme.text
    // Gives the button a white disc, for use over the car or a picture.
    property bool floating
    property alias icon: glyph.name
    property alias iconSize: glyph.size
    property string text

    Accessible.name: text
    Accessible.role: Accessible.Button
    implicitHeight: Theme.touchTarget
    implicitWidth: Theme.touchTarget
    // Over the car a grey glyph on its white disc still reads as a button: the whole of it fades.
    opacity: available || !floating ? 1 : Theme.disabledOpacity

    Rectangle {
        anchors.fill: parent
        border.color: Theme.line
        border.width: button.floating ? 1 : 0
        color: button.pressed ? Theme.pressed : Theme.card
        radius: height / 2
        visible: button.floating || button.pressed
    }
    Icon {
        id: glyph

        anchors.centerIn: parent
        color: button.available ? button.color : Theme.disabledText
    }
}
