import QtQuick
import Helvard.Screens
import Helvard.Toolkit

SaveDesignViewBase {
    id: view

    collectionDropdown: existing
    collectionText: collection
    fileNameText: name
    objectName: "saveForm"
    projectText: project
    replacementPrompt: replacement
    topBar: page.topBar

    AppPage {
        id: page

        title: qsTrId("ui-design-leave-save")

        footer: PrimaryButton {
            interactable: view.canSave
            objectName: "saveButton"
            text: qsTrId("ui-design-save-short")

            onClicked: view.SavePress()
        }

        onBack: view.BackButtonPressed()

        VerticalList {
            anchors.fill: parent
            spacing: 12

            DesignNotice {
                message: qsTrId("ui-save-failed-tip")
                objectName: "saveError"
                severe: true
                title: qsTrId("ui-save-failed")
                visible: view.failed
            }
            SectionText { text: qsTrId("ui-save-design") }
            UserInputField {
                id: name

                errorText: qsTrId("ui-save-illegal-name")
                label: qsTrId("ui-save-name")
                objectName: "nameField"
            }
            UserInputField {
                id: project

                label: qsTrId("ui-save-project")
                objectName: "projectField"
            }
            SectionText {
                text: qsTrId("ui-save-collection")
                topPadding: Theme.margin
            }
            AppComboBox {
                id: existing

                Accessible.name: qsTrId("ui-save-collection")
                objectName: "collectionDropdown"
                visible: view.hasCollections
                width: parent.width

                onActivated: index => view.CollectionDropdownValueChange(index)
            }
            CaptionText {
                objectName: "createNewText"
                text: qsTrId("ui-save-create-new")
                visible: view.hasCollections && collection.active
                width: parent.width
            }
            UserInputField {
                id: collection

                label: qsTrId("ui-save-new-collection")
                objectName: "collectionField"
            }
        }
    }
    GenericConfirmationPrompt {
        id: replacement

        destructive: true
        icon: "files"
        message: qsTrId("ui-save-replace-message")
        objectName: "replacementPrompt"
        option1Text: qsTrId("ui-save-replace")
        option2Text: qsTrId("ui-toolkit-cancel")
        title: qsTrId("ui-save-replace-title")

        onAnswered: option => option === 1 ? view.ReplacePress() : view.CancelPress()
    }
}
