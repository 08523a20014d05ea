import QtQuick
import Helvard.Shell
import Helvard.Toolkit

MeshVisibilityDebuggerBase {
    id: debug

    anchors.fill: parent
    objectName: "meshInspector"
    rowContainer: rows.column
    rowTemplate: MeshVisibilityToggle {}

    Item {
        anchors.bottom: parent.bottom
        height: Theme.editPanelHeight(parent.height)
        width: parent.width

        AppPage {
            backIcon: "x-lg"
            title: "Meshes"

            actions: [
                TextButton {
                    objectName: "reflectionsButton"
                    text: "Reflect"

                    onClicked: debug.RecaptureReflections()
                },
                TextButton {
                    objectName: "resetButton"
                    text: "Show all"

                    onClicked: debug.ResetAll()
                }
            ]

            onBack: debug.HideOverlay()

            VerticalList {
                id: rows

                anchors.fill: parent
                objectName: "rows"
                spacing: Theme.halfGap
            }
        }
    }
}
