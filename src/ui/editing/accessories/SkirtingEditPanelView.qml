import QtQuick
import Helvard.Editing
import Helvard.Toolkit

SkirtingEditPanelViewBase {
    id: view

    accessorySwitch: panel.accessorySwitch
    objectName: "skirtingEditor"
    optionRow: panel.optionRow
    topBar: panel.topBar

    // The first is also marked for a finish that is not on offer, and must then take a press.
    buttonTemplate: SkirtingToggle {
        ignoreRepress: false
        implicitWidth: Theme.swatchSize + Theme.gap
    }

    AccessoryPanel {
        id: panel

        editor: view
        title: qsTrId("ui-menu-skirting")
    }
}
