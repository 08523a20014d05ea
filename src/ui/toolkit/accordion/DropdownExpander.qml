import QtQuick
import Helvard.Toolkit

// Its children are the rows of the section.
DropdownExpanderBase {
    id: section

    default property alias content: rows.data
    // Says on the header what is chosen inside.
    property alias valueText: value.text

    Accessible.name: titleText
    Accessible.role: Accessible.Button
    contentRoot: rows
    headerArea: header
    implicitHeight: header.height + Math.round(phase * rows.height)
    restrictOpenerElements: true
    targetElements: [header]
    width: parent ? parent.width : 0

    Rectangle {
        id: header

        color: section.pressed ? Theme.pressed : "transparent"
        height: Theme.buttonHeight
        objectName: "header"
        opacity: section.available ? 1 : Theme.disabledOpacity
        width: section.width

        Divider {}
        BodyText {
            id: title

            anchors.verticalCenter: parent.verticalCenter
            color: Theme.blend(Theme.text, Theme.accent, section.phase)
            font.weight: Font.DemiBold
            text: section.titleText
            width: value.x - x - Theme.gap
            wrapMode: Text.NoWrap
            x: Theme.margin
        }
        CaptionText {
            id: value

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, section.width * 0.4)
            wrapMode: Text.NoWrap
            x: chevron.x - width - Theme.gap
        }
        Icon {
            id: chevron

            anchors.verticalCenter: parent.verticalCenter
            color: title.color
            name: "chevron-down"
            rotation: 180 * section.phase
            size: 14
            x: section.width - width - Theme.margin
        }
    }
    Item {
        clip: section.phase < 1
        height: section.height - y
        visible: section.phase > 0
        width: section.width
        y: header.height

        Column {
            id: rows

            bottomPadding: Theme.gap
            width: section.width
        }
    }
}
