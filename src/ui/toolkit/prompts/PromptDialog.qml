import QtQuick
import Helvard.Toolkit

// The look of a prompt: a card over the dimmed screen. Its children, mostly buttons, form a column below the message.
Item {
    id: dialog

    default property alias content: buttons.data
    property bool destructive
    property string icon
    property string message
    property string title

    anchors.fill: parent

    Scrim {}
    Rectangle {
        anchors.centerIn: parent
        color: Theme.surface
        height: Math.min(list.contentHeight, dialog.height - 2 * Theme.wideMargin)
        radius: Theme.sheetRadius
        width: Math.min(Theme.dialogWidth, dialog.width - 2 * Theme.wideMargin)

        VerticalList {
            id: list

            anchors.fill: parent
            sideMargin: Theme.wideMargin
            topPadding: Theme.wideMargin

            Item {
                height: 52
                visible: dialog.icon !== ""
                width: parent.width

                Rectangle {
                    color: dialog.destructive ? Theme.errorSoft : Theme.accentSoft
                    height: 44
                    radius: 22
                    width: 44

                    Icon {
                        anchors.centerIn: parent
                        color: dialog.destructive ? Theme.error : Theme.accent
                        name: dialog.icon
                    }
                }
            }
            HeadingText {
                font.pixelSize: 19
                text: dialog.title
                visible: text !== ""
                width: parent.width
            }
            BodyText {
                color: Theme.secondaryText
                lineHeight: 1.15
                text: dialog.message
                visible: text !== ""
                width: parent.width
            }
            Column {
                id: buttons

                spacing: Theme.gap
                topPadding: 12
                width: parent.width
            }
        }
    }
}
