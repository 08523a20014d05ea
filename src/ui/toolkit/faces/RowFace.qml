import QtQuick
import QtQuick.Layouts
import Helvard.Toolkit

// The look of a list row: an icon, a text over its detail, and on the right a value, an icon or a mark of choice.
Item {
    id: face

    required property Pressable control
    property string detail
    property string icon
    property real phase
    // Ends the row in a ChoiceMark.
    property bool selectable
    property string text
    property color textColor: control.available ? Theme.text : Theme.disabledText
    property string trailingIcon
    property string value

    anchors.fill: parent
    implicitHeight: Math.max(Theme.barHeight, row.implicitHeight + Theme.wideMargin)

    Card {
        anchors.fill: parent
        border.color: Theme.blend(Theme.line, Theme.accent, face.phase)
        color: face.control.pressed ? Theme.pressed : Theme.blend(Theme.card, Theme.accentSoft, face.phase)
        opacity: face.control.available ? 1 : 0.6
    }
    RowLayout {
        id: row

        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        width: face.width - 2 * x
        x: Theme.margin

        Icon {
            color: face.control.available ? Theme.accent : Theme.disabledText
            name: face.icon
            visible: name !== ""
        }
        ColumnLayout {
            spacing: 2

            BodyText {
                Layout.fillWidth: true
                color: face.textColor
                font.weight: Font.Medium
                maximumLineCount: 3
                text: face.text
            }
            CaptionText {
                Layout.fillWidth: true
                color: face.control.available ? Theme.secondaryText : Theme.disabledText
                text: face.detail
                visible: text !== ""
            }
        }
        BodyText {
            Layout.maximumWidth: face.width * 0.4
            color: face.control.available ? Theme.secondaryText : Theme.disabledText
            text: face.value
            visible: text !== ""
            wrapMode: Text.NoWrap
        }
        Icon {
            color: face.control.available ? Theme.secondaryText : Theme.disabledText
            name: face.trailingIcon
            size: 14
            visible: name !== ""
        }
        ChoiceMark {
            opacity: face.control.available ? 1 : Theme.disabledOpacity
            phase: face.phase
            visible: face.selectable
        }
    }
}
