import QtQuick
import QtQuick.Layouts
import Helvard.Toolkit

// A way into product selection. The main one is filled.
Pressable {
    id: entry

    property string detail
    property string icon
    readonly property color ink: main ? Theme.inverseText : Theme.text
    property bool main
    property string text

    Accessible.name: text
    Accessible.role: Accessible.Button
    Layout.fillHeight: true
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: Math.max(72, row.implicitHeight + 2 * Theme.margin)

    Card {
        anchors.fill: parent
        border.width: entry.main ? 0 : 1
        color: entry.main ? (entry.pressed ? Theme.accentPressed : Theme.accent) : (entry.pressed ? Theme.pressed : Theme.card)
    }
    RowLayout {
        id: row

        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.margin
        width: entry.width - 2 * x
        x: Theme.margin

        Icon {
            color: entry.main ? Theme.inverseText : Theme.accent
            name: entry.icon
            size: 28
        }
        ColumnLayout {
            spacing: 2

            HeadingText {
                Layout.fillWidth: true
                color: entry.ink
                text: entry.text
            }
            CaptionText {
                Layout.fillWidth: true
                color: entry.main ? Theme.accentSoft : Theme.secondaryText
                text: entry.detail
            }
        }
        Icon {
            color: entry.ink
            name: "arrow-right"
        }
    }
}
