import QtQuick
import Helvard.Toolkit
import Helvard.Editing

CustomMaterialNamingViewBase {
    id: view

    nameMaxLength: 24
    nameMinLength: 2
    namingField: field
    objectName: "photoNaming"
    topBar: frame.topBar

    EditPanelFrame {
        id: frame

        contentHeight: list.contentHeight + bar.height
        title: qsTrId("ui-photo-name-title")

        onBack: view.BackButtonPressed()

        VerticalList {
            id: list

            anchors.fill: parent
            anchors.bottomMargin: bar.height
            bottomPadding: Theme.margin

            UserInputField {
                id: field

                label: qsTrId("ui-photo-name")
                objectName: "nameField"

                onAccepted: view.FinishPressed()
            }
            CaptionText {
                text: qsTrId("ui-photo-name-hint")
                width: parent.width
            }
        }
        BottomBar {
            id: bar

            anchors.bottom: parent.bottom

            PrimaryButton {
                interactable: view.nameIsValid
                objectName: "finishButton"
                text: qsTrId("ui-photo-save")

                onClicked: view.FinishPressed()
            }
        }
    }
}
