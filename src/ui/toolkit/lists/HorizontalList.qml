import QtQuick
import Helvard.Toolkit

// A row that scrolls. Its children, and what C++ makes under `row`, stand side by side.
ScrollRectNested {
    id: list

    default property alias content: items.data
    readonly property alias row: items
    // A tile's picture lies a half gap inside it, so this lines the picture up with the page's margin.
    property real sideMargin: Theme.margin - Theme.halfGap
    property alias spacing: items.spacing

    // At the window's edges there is nothing to cut off, and rows without a clip are drawn together.
    clip: width < Window.width
    contentWidth: items.width
    implicitHeight: items.height
    leftMargin: sideMargin
    rightMargin: sideMargin
    width: parent ? parent.width : 0

    Row {
        id: items

        spacing: Theme.halfGap
    }
}
