import QtQuick
import Helvard.Toolkit

// A switch between the names of its two states. Its `text` is not shown, but read out.
GenericToggleButtonBase {
    id: control

    property alias textOff: offText.text
    property alias textOn: onText.text
    property string text

    Accessible.checked: isOn
    Accessible.name: text
    Accessible.role: Accessible.CheckBox
    implicitHeight: Theme.touchTarget
    implicitWidth: row.width + 2 * Theme.gap
    opacity: available ? 1 : Theme.disabledOpacity

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gap

        CaptionText {
            id: offText

            anchors.verticalCenter: parent.verticalCenter
            color: Theme.blend(Theme.text, Theme.secondaryText, control.phase)
            text: qsTrId("ui-toolkit-off")
        }
        Rectangle {
            color: Theme.blend(Theme.outline, Theme.accent, control.phase)
            height: 28
            radius: 14
            width: 48

            Rectangle {
                color: control.pressed ? Theme.pressed : Theme.card
                height: 22
                radius: 11
                width: 22
                x: 3 + 20 * control.phase
                y: 3
            }
        }
        CaptionText {
            id: onText

            anchors.verticalCenter: parent.verticalCenter
            color: Theme.blend(Theme.secondaryText, Theme.text, control.phase)
            text: qsTrId("ui-toolkit-on")
        }
    }
}
