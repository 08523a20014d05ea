import QtQuick
import Helvard.Editing
import Helvard.Toolkit

CeilingEditPanelViewBase {
    id: view

    ceilingButtonContainer: ceilings.row
    diffuserContainer: diffusers.container
    finishContainer: finishes.container
    ledPanel: lights
    objectName: "ceilingEditor"
    topBar: frame.topBar

    componentButtonTemplate: ComponentButton {}

    EditPanelFrame {
        id: frame

        contentHeight: list.contentHeight
        title: qsTrId("ui-menu-ceiling")

        onBack: view.BackButtonPressed()

        PanelList {
            id: list

            anchors.fill: parent

            HorizontalList {
                id: ceilings

                objectName: "options"
            }
            Row {
                id: lowerRow

                readonly property real extraWidth: lights.active ? lights.width : diffusers.container.active ? diffusers.width : 0

                spacing: 1 + 5.2 * Math.max(0, Math.min(1, (view.width - 360) / 54))

                FinishRow {
                    id: finishes

                    objectName: "finishes"
                    width: view.width - (lowerRow.extraWidth > 0 ? lowerRow.extraWidth + divider.width + 2 * lowerRow.spacing : 0)
                }
                Rectangle {
                    id: divider

                    color: Theme.line
                    height: finishes.height - Theme.margin
                    visible: finishes.container.active && lowerRow.extraWidth > 0
                    width: 1
                    y: Theme.gap
                }
                CeilingLightPicker {
                    id: lights

                    objectName: "lights"
                }
                FinishRow {
                    id: diffusers

                    heading: qsTrId("ui-editor-diffuser")
                    objectName: "diffusers"
                    width: Math.round(view.width / 2)
                }
            }
        }
    }
}
