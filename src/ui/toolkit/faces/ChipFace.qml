import QtQuick
import Helvard.Toolkit

// The look of a short option: a pill with a label, filled when chosen.
Item {
    id: face

    required property Pressable control
    property string icon
    readonly property color ink: Theme.blend(Theme.text, Theme.inverseText, phase)
    readonly property real labelWidth: label.implicitWidth
    property real phase
    property string text

    anchors.fill: parent
    implicitHeight: Theme.touchTarget
    implicitWidth: Math.min(240, Math.max(56, Math.ceil(label.implicitWidth) + label.x + Theme.margin))
    opacity: control.available ? 1 : Theme.disabledOpacity

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: Theme.halfGap
        anchors.topMargin: Theme.halfGap
        border.color: Theme.blend(Theme.line, Theme.accent, face.phase)
        color: face.control.pressed ? Theme.blend(Theme.pressed, Theme.accentPressed, face.phase) : Theme.blend(Theme.card, Theme.accent, face.phase)
        radius: height / 2
    }
    Icon {
        anchors.verticalCenter: parent.verticalCenter
        color: face.ink
        name: face.icon
        size: 16
        x: 14
    }
    BodyText {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        color: face.ink
        font.pixelSize: 14
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        text: face.text
        width: face.width - x - Theme.margin
        wrapMode: Text.NoWrap
        x: face.icon === "" ? Theme.margin : 38
    }
}
