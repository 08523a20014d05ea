import QtQuick
import Helvard.Toolkit

// The look of a check box with its text.
Item {
    id: face

    required property PlainToggle control
    property alias text: label.text

    anchors.fill: parent
    implicitHeight: Math.max(Theme.touchTarget, label.implicitHeight + 2 * label.y)
    opacity: control.available ? 1 : Theme.disabledOpacity

    ChoiceMark {
        phase: face.control.isOn ? 1 : face.control.pressed ? 0.2 : 0
        square: true
        y: 11
    }
    BodyText {
        id: label

        width: face.width - x
        x: 34
        y: 13
    }
}
