// Qt 6.4 cannot load components that are bound to their file.
// qmllint disable unqualified
import QtQuick
import QtQuick.Templates as T
import Helvard.Toolkit

// Qt's combo box in the look of a text field, with its `label` above the chosen entry.
T.ComboBox {
    id: box

    // Outlines the box in the error colour.
    property bool illegal
    property string label

    Accessible.name: label
    implicitHeight: Theme.barHeight
    implicitWidth: 240
    leftPadding: Theme.margin
    rightPadding: Theme.touchTarget

    background: Card {
        border.color: !box.enabled ? Theme.line : box.illegal ? Theme.error : box.down ? Theme.accent : Theme.softOutline
        color: !box.enabled ? Theme.sunken : box.pressed ? Theme.pressed : Theme.card

        CaptionText {
            font.pixelSize: Theme.smallSize
            text: box.label
            visible: box.displayText !== ""
            width: box.availableWidth
            wrapMode: Text.NoWrap
            x: Theme.margin
            y: 9
        }
    }
    contentItem: BodyText {
        color: box.enabled && box.displayText !== "" ? Theme.text : Theme.secondaryText
        text: box.displayText || box.label
        topPadding: box.label !== "" && box.displayText !== "" ? 16 : 0
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
    }
    delegate: T.ItemDelegate {
        id: entry

        required property int index

        height: Theme.touchTarget
        leftPadding: 12
        objectName: "option " + index
        rightPadding: 12
        text: box.count > index ? box.textAt(index) : ""
        width: ListView.view.width

        background: Rectangle {
            color: entry.pressed ? Theme.pressed : Theme.accentSoft
            radius: Theme.smallRadius
            visible: entry.pressed || box.currentIndex === entry.index
        }
        contentItem: BodyText {
            text: entry.text
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
        }
    }
    indicator: Icon {
        color: Theme.secondaryText
        name: "chevron-down"
        size: 14
        x: box.width - width - Theme.margin
        y: (box.height - height) / 2
    }
    popup: T.Popup {
        height: Math.min(contentItem.implicitHeight + 2 * padding, 6.5 * Theme.touchTarget)
        margins: Theme.gap
        padding: Theme.halfGap
        width: box.width
        y: box.height + Theme.halfGap

        background: Card {
            border.color: Theme.softOutline
        }
        contentItem: ListView {
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            currentIndex: box.highlightedIndex
            highlightMoveDuration: 0
            implicitHeight: contentHeight
            model: box.delegateModel
        }
    }
}
