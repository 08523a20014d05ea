pragma ComponentBehavior: Bound
import QtQuick
import Helvard.Toolkit
import Helvard.Screens

// The look of a theme's card: its picture and texts and, while it is open, the grid of its designs.
Column {
    id: face

    required property ThemeContainerBase card
    readonly property alias designs: grid
    readonly property Component designTemplate: DesignButton {
        width: grid.cellWidth
    }

    bottomPadding: Theme.gap
    spacing: Theme.gap
    width: card.width

    Pressable {
        id: header

        Accessible.name: face.card.titleText
        Accessible.role: Accessible.Button
        height: texts.y + texts.height + Theme.margin
        objectName: "themeHeader"
        width: face.width

        onClicked: face.card.OnPress()

        CardFace {
            control: header
            phase: face.card.open ? 1 : 0
        }
        Picture {
            id: photo

            height: face.card.themeImage === "" ? 0 : Math.round(Math.min(width * 0.42, 220))
            path: face.card.themeImage
            width: header.width - 2 * x
            x: Theme.halfGap
            y: Theme.halfGap
        }
        Column {
            id: texts

            spacing: Theme.halfGap
            width: header.width - x - 56
            x: Theme.margin
            y: photo.height + Theme.margin

            HeadingText {
                color: face.card.fontColor.valid ? face.card.fontColor : Theme.text
                text: face.card.titleText
                width: texts.width
            }
            BodyText {
                text: face.card.subTitle
                visible: text !== ""
                width: texts.width
            }
            CaptionText {
                color: face.card.fontColor.valid ? face.card.fontColor : Theme.secondaryText
                text: face.card.descriptionText
                width: texts.width
            }
        }
        Icon {
            anchors.verticalCenter: texts.verticalCenter
            color: Theme.accent
            name: face.card.open ? "chevron-up" : "chevron-down"
            x: header.width - width - Theme.margin
        }
    }
    CardGrid {
        id: grid

        minimumCellWidth: 148
        visible: face.card.open
    }
}
