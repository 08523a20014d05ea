import QtQuick
import Helvard.Toolkit

GenericTopbarPromptBase {
    id: prompt

    readonly property int lowerMargin: Theme.gap
    readonly property int originalPromptHeight: 54

    clip: true
    height: label.height + 2 * lowerMargin > originalPromptHeight ? label.height + 4 * lowerMargin : originalPromptHeight
    width: parent.width

    Rectangle {
        color: prompt.isError ? Theme.error : Theme.success
        height: prompt.height
        visible: prompt.phase > 0
        width: prompt.width
        y: Math.round((prompt.phase - 1) * height)

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.inverseText
            name: prompt.isError ? "exclamation-circle" : "check-circle"
            x: Theme.margin
        }
        BodyText {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            color: Theme.inverseText
            text: prompt.tooltipText
            width: prompt.width - x - Theme.margin
            x: 48
        }
    }
}
