import QtQuick
import Helvard.Toolkit

// The look of a push button: an icon and a label, centred on a rounded rectangle.
Rectangle {
    id: face

    property string icon
    property color ink: Theme.text
    property int padding: 20
    property string text

    anchors.fill: parent
    implicitHeight: Math.max(Theme.buttonHeight, label.height + Theme.margin)
    implicitWidth: Math.ceil(metrics.advanceWidth) + 1 + row.iconSpace + 2 * padding
    radius: Theme.radius

    TextMetrics {
        id: metrics

        font: label.font
        renderType: label.renderType
        text: face.text
    }
    Row {
        id: row

        readonly property int iconSpace: face.icon === "" ? 0 : glyph.width + spacing

        anchors.centerIn: parent
        spacing: Theme.gap

        Icon {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            color: face.ink
            name: face.icon
            size: 18
            visible: face.icon !== ""
        }
        BodyText {
            id: label

            color: face.ink
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            text: face.text
            width: Math.min(Math.ceil(metrics.advanceWidth) + 1, face.width - row.iconSpace - Theme.margin)
        }
    }
}
