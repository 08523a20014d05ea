pragma ComponentBehavior: Bound
import QtQuick
import Helvard.Toolkit
import Helvard.Editing

WallFinishAccordionBase {
    id: accordion

    dropdownGroup: sections

    categorizedFinishContainerTemplate: CategorizedFinishContainer {}
    customImportTipTemplate: BodyText {
        color: Theme.secondaryText
        leftPadding: Theme.margin
        objectName: "customFinishHint"
        rightPadding: Theme.margin
        text: qsTrId("ui-toolkit-custom-finish-hint")
        width: accordion.width
    }
    customMaterialImportButton: Item {
        height: button.height + Theme.wideMargin
        width: accordion.width

        SecondaryButton {
            id: button

            anchors.verticalCenter: parent.verticalCenter
            icon: "camera"
            objectName: "importButton"
            text: qsTrId("ui-toolkit-import-finish")
            width: Math.min(implicitWidth, accordion.width - 2 * x)
            x: Theme.margin

            onClicked: accordion.importPressed()
        }
    }
    dropdownExpanderTemplate: DropdownExpander {}

    DropdownGroupController {
        id: sections

        anchors.fill: parent
    }
}
