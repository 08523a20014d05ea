import QtQuick
import Helvard.Toolkit

// A grid with settings for each orientation. Its children take their size from `config.cellSize`.
OrientationHandler {
    id: updater

    readonly property GridLayoutConfig config: landscape ? landscapeConfig : portraitConfig
    default property alias content: grid.data
    property GridLayoutConfig landscapeConfig: GridLayoutConfig {}
    property GridLayoutConfig portraitConfig: GridLayoutConfig {}

    implicitHeight: grid.height
    implicitWidth: grid.width

    Grid {
        id: grid

        columnSpacing: updater.config.spacing.width
        columns: updater.config.fixedRows ? -1 : updater.config.constraintCount
        horizontalItemAlignment: updater.config.childAlignment & Qt.AlignHorizontal_Mask
        padding: updater.config.padding
        rowSpacing: updater.config.spacing.height
        rows: updater.config.fixedRows ? updater.config.constraintCount : -1
        verticalItemAlignment: updater.config.childAlignment & Qt.AlignVertical_Mask
    }
}
