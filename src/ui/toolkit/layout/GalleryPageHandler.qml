import QtQuick

// A row of pages that each fill the screen. Its children take their size from `cellSize`.
Grid {
    readonly property size cellSize: Qt.size(Window.width, Window.height)

    height: Window.height
    rows: 1
}
