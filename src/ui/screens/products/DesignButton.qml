import QtQuick
import Helvard.Toolkit
import Helvard.Screens

DesignButtonBase {
    id: button

    Accessible.name: buttonText
    Accessible.role: Accessible.Button
    implicitHeight: photo.height + Theme.touchTarget + Theme.halfGap

    CardFace {
        control: button
        phase: button.isOn ? 1 : 0
    }
    Picture {
        id: photo

        height: Math.round(width * 1.25)
        path: button.picture
        width: button.width - 2 * x
        x: Theme.halfGap
        y: Theme.halfGap
    }
    BodyText {
        anchors.bottom: parent.bottom
        anchors.top: photo.bottom
        color: button.isOn ? Theme.accent : Theme.text
        font.weight: Font.Medium
        text: button.buttonText
        verticalAlignment: Text.AlignVCenter
        width: button.width - 2 * x
        wrapMode: Text.NoWrap
        x: 12
    }
}
