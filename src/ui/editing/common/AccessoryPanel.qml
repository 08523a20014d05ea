import QtQuick
import Helvard.Editing
import Helvard.Toolkit

// The look of an AccessoryEditView: its switch in the title bar, then its row of options and, below, the children.
EditPanelFrame {
    id: panel

    readonly property alias accessorySwitch: toggle
    default property alias details: detailRows.data
    readonly property alias optionRow: options.row
    required property AccessoryEditView editor

    contentHeight: list.contentHeight

    actions: [
        CaptionText {
            rightPadding: Theme.gap
            text: qsTrId("ui-editor-always-included")
            visible: !toggle.active
        },
        GenericToggleButton {
            id: toggle

            objectName: "switch"
            text: panel.title
        }
    ]
    content: PanelList {
        id: list

        anchors.fill: parent
        enabled: toggle.isOn

        CaptionText {
            padding: Theme.margin
            text: qsTrId("ui-editor-no-options")
            visible: !panel.editor.hasOptions
            width: parent.width
        }
        HorizontalList {
            id: options

            objectName: "options"
        }
        Column {
            id: detailRows

            width: parent.width
        }
    }

    onBack: editor.BackButtonPressed()
}
