import QtQuick
import Helvard.Toolkit

// A card with a line drawing over its label. Hand `drawings` to the toggle's `imageTransitions`.
CardFace {
    id: face

    required property PickerToggle button
    readonly property ImageChangeTransition drawings: ImageChangeTransition {
        elementOff: offDrawing
        elementOn: onDrawing
    }

    Accessible.checked: button.isOn
    Accessible.name: button.label
    Accessible.role: Accessible.RadioButton
    control: button
    implicitHeight: 156
    implicitWidth: 112
    phase: button.phase

    Item {
        id: stage

        height: face.height - 60
        width: face.width
        y: 12

        Icon {
            id: offDrawing

            anchors.centerIn: parent
            color: Theme.secondaryText
            size: Math.min(stage.height, stage.width - Theme.wideMargin)
        }
        Icon {
            id: onDrawing

            anchors.centerIn: parent
            color: Theme.accent
            size: offDrawing.size
        }
    }
    CaptionText {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        anchors.top: stage.bottom
        color: Theme.blend(Theme.text, Theme.accent, face.phase)
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        text: face.button.label
        verticalAlignment: Text.AlignVCenter
        width: face.width - 2 * x
        x: Theme.gap
    }
}
