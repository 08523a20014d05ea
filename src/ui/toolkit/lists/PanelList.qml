import QtQuick
import Helvard.Toolkit

// A VerticalList without margins, for edit panels: their rows of options run from edge to edge.
VerticalList {
    bottomPadding: Theme.gap
    sideMargin: 0
    spacing: 0
    topPadding: 0
}
