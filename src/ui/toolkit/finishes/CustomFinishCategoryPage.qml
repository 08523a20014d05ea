import QtQuick
import Helvard.Toolkit

// Fills its parent.
CustomFinishCategoryPageBase {
    id: page

    property alias hintText: hint.message
    property alias importIcon: button.icon
    property alias importText: button.text

    anchors.fill: parent
    contentContainer: list.column
    importButton: importRow
    scroller: list
    tooltip: hint

    finishContainer: CategorizedFinishContainer {}

    PanelList {
        id: list

        anchors.fill: parent

        onDragEnded: page.OnEndDrag()
        onDragStarted: page.OnBeginDrag()

        EmptyState {
            id: hint

            icon: "palette"
            message: qsTrId("ui-toolkit-custom-finish-hint")
            objectName: "customFinishHint"
            topPadding: Theme.wideMargin
        }
        Item {
            id: importRow

            height: button.height + Theme.margin
            width: parent.width

            SecondaryButton {
                id: button

                anchors.centerIn: parent
                icon: "camera"
                objectName: "importButton"
                text: qsTrId("ui-toolkit-import-finish")
                width: Math.min(implicitWidth, importRow.width - 2 * Theme.margin)

                onClicked: page.ImportPressed()
            }
        }
    }
}
