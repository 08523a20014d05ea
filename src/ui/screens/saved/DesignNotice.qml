import QtQuick
import Helvard.Toolkit

// Says what cannot be done, and why. The `message` is styled text, so it must not hold what a user wrote.
Rectangle {
    id: notice

    property alias message: detail.text
    // Something has failed.
    property bool severe
    property alias title: heading.text

    color: severe ? Theme.errorSoft : Theme.blend(Theme.card, Theme.warning, 0.1)
    implicitHeight: texts.height + 2 * texts.y
    radius: Theme.radius
    width: parent ? parent.width : 0

    Icon {
        color: notice.severe ? Theme.error : Theme.warning
        name: notice.severe ? "exclamation-circle" : "info-circle"
        x: Theme.margin
        y: texts.y
    }
    Column {
        id: texts

        spacing: 2
        width: notice.width - x - Theme.margin
        x: 48
        y: 12

        BodyText {
            id: heading

            font.weight: Font.Medium
            width: parent.width
        }
        CaptionText {
            id: detail

            textFormat: Text.StyledText
            width: parent.width
        }
    }
}
