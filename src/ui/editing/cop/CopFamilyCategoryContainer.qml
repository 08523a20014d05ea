import QtQuick
import Helvard.Editing
import Helvard.Toolkit

CopFamilyCategoryContainerBase {
    id: container

    implicitHeight: grid.y + grid.height
    scaler: grid
    sidePadding: Theme.margin - Theme.halfGap
    width: parent ? parent.width : 0

    familyButtonTemplate: ComponentButton {}

    PanelHeading {
        id: header

        text: container.categoryHeader
    }
    GridScaler {
        id: grid

        cellSize: Qt.size(102, 130)
        fitMinimumAmount: true
        maxFitAmount: 8
        minFitAmount: 3
        width: container.width - 2 * x
        x: container.sidePadding
        y: header.height
    }
}
