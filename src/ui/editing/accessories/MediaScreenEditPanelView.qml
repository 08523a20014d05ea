import QtQuick
import Helvard.Editing
import Helvard.Toolkit

MediaScreenEditPanelViewBase {
    id: view

    accessorySwitch: panel.accessorySwitch
    frameColorContainer: frameColors.container
    objectName: "screenEditor"
    optionRow: panel.optionRow
    topBar: panel.topBar

    buttonTemplate: ComponentButton {}

    AccessoryPanel {
        id: panel

        editor: view
        title: qsTrId("ui-menu-screens")

        FinishRow {
            id: frameColors

            heading: qsTrId("ui-editor-frame-color")
            objectName: "finishes"
        }
    }
}
