pragma ComponentBehavior: Bound
import QtQuick
import Helvard.Toolkit

// The look of an option of the paneling selector: a wall seen from the front, over a label.
Item {
    id: face

    required property Pressable control
    readonly property color ink: Theme.blend(Theme.secondaryText, Theme.accent, phase)
    // A letter for each panel: "x" is filled, "o" is not.
    property string panels
    property real phase
    property string text

    Accessible.checked: phase > 0.5
    Accessible.name: text
    Accessible.role: Accessible.RadioButton
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        border.color: Theme.accent
        border.width: face.phase > 0 ? 1.5 : 0
        color: face.control.pressed ? Theme.pressed : Theme.card
        opacity: face.control.pressed ? 1 : face.phase
        radius: Theme.radius - 2
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 2
        y: 10

        Repeater {
            model: face.panels.split("")

            Rectangle {
                required property string modelData

                border.color: face.ink
                color: modelData === "x" ? face.ink : "transparent"
                height: 22
                radius: 1.5
                width: 30 / face.panels.length - 2
            }
        }
    }
    BodyText {
        color: Theme.blend(Theme.text, Theme.accent, face.phase)
        font.pixelSize: Theme.smallSize
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        text: face.text
        width: face.width - 2 * x
        wrapMode: Text.NoWrap
        x: Theme.halfGap
        y: 37
    }
}
