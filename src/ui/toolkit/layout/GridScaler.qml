import QtQuick
import Helvard.Toolkit

// A grid of cells of one `cellSize`. Its children, and what C++ makes under `grid`, are the cells.
GridScalerBase {
    default property alias content: cells.data
    readonly property alias grid: cells

    implicitHeight: cells.height
    layout: cells
    width: parent ? parent.width : 0

    Grid {
        id: cells

        spacing: Theme.gap
    }
}
