pragma ComponentBehavior: Bound
import QtQuick
import Helvard.Toolkit

ProductButtonBase {
    id: button

    component Figure: Column {
        property alias caption: captionText.text
        property alias value: valueText.text

        spacing: 2
        visible: value !== ""
        width: (column.width - 2 * Theme.gap) / 3

        CaptionText {
            id: captionText

            font.pixelSize: Theme.smallSize
            width: parent.width
            wrapMode: Text.NoWrap
        }
        BodyText {
            id: valueText

            font.weight: Font.DemiBold
            maximumLineCount: 2
            width: parent.width
        }
    }

    Accessible.checked: isOn
    Accessible.name: label
    Accessible.role: Accessible.RadioButton
    implicitHeight: column.height + 2 * Theme.margin
    width: parent ? parent.width : 0

    CardFace {
        control: button
        phase: button.phase
    }
    Icon {
        anchors.margins: Theme.margin
        anchors.right: parent.right
        anchors.top: parent.top
        color: Theme.accent
        name: "arrow-right"
        opacity: column.opacity
    }
    Column {
        id: column

        opacity: button.available ? 1 : Theme.disabledOpacity
        spacing: Theme.gap
        width: button.width - 2 * x
        x: Theme.margin
        y: Theme.margin

        HeadingText {
            text: button.label
            width: column.width - 32
        }
        CaptionText {
            lineHeight: 1.15
            text: button.description
            visible: text !== ""
            width: column.width
        }
        Row {
            spacing: Theme.gap
            topPadding: Theme.gap
            visible: button.maxTravel + button.maxLoad + button.maxSpeed !== ""

            Figure {
                caption: qsTrId("ui-toolkit-max-travel")
                value: button.maxTravel
            }
            Figure {
                caption: qsTrId("ui-toolkit-max-load")
                value: button.maxLoad
            }
            Figure {
                caption: qsTrId("ui-toolkit-max-speed")
                value: button.maxSpeed
            }
        }
    }
}
