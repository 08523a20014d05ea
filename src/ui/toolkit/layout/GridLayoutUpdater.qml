import QtQuick

// Two columns of squares. Its children take their width and height from `cellSide`.
Grid {
    readonly property int cellSide: Number.isInteger(exactSide + 0.5) ? 2 * Math.round(exactSide / 2) : Math.round(exactSide)
    readonly property real exactSide: (width - spacing) / 2

    columns: 2
    width: parent ? parent.width : 0
}
