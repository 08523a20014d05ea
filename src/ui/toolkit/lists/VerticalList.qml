import QtQuick
import Helvard.Toolkit

// A column that scrolls, with a page's margins. Its children, and what C++ makes under `column`, stand one below the
// other; give each the `width` of its parent.
Flickable {
    id: list

    property alias bottomPadding: items.bottomPadding
    readonly property alias column: items
    default property alias content: items.data
    property real sideMargin: Theme.pageMargin(width)
    property alias spacing: items.spacing
    property alias topPadding: items.topPadding

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    contentHeight: items.height
    flickableDirection: Flickable.VerticalFlick
    pixelAligned: true

    Column {
        id: items

        bottomPadding: Theme.wideMargin
        spacing: Theme.gap
        topPadding: Theme.gap
        width: list.width - 2 * x
        x: list.sideMargin
    }
    Rectangle {
        color: Theme.softOutline
        height: list.height * list.visibleArea.heightRatio
        opacity: list.moving ? 1 : 0.5
        radius: 2
        visible: list.contentHeight > list.height + 1
        width: 3
        x: list.width - 6
        y: list.contentY + list.height * list.visibleArea.yPosition
    }
}
