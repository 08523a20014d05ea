import QtQuick
import Helvard.Editing
import Helvard.Toolkit

HandrailsEditPanelViewBase {
    id: view

    accessorySwitch: panel.accessorySwitch
    finishContainer: finishes.container
    objectName: "handrailEditor"
    optionRow: panel.optionRow
    topBar: panel.topBar

    buttonTemplate: ComponentButton {}

    AccessoryPanel {
        id: panel

        editor: view
        title: qsTrId("ui-menu-handrails")

        FinishRow {
            id: finishes

            objectName: "finishes"
        }
    }
}
