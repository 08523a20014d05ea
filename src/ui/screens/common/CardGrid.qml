import QtQuick
import Helvard.Toolkit

// A grid as wide as its parent. Give each of its cards the width `cellWidth`.
Grid {
    readonly property int cellWidth: (width - (columns - 1) * spacing) / columns
    property int minimumCellWidth: 152

    columns: Math.max(1, Math.floor((width + spacing) / (minimumCellWidth + spacing)))
    spacing: Theme.gap
    width: parent ? parent.width : 0
}
