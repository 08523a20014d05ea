import QtQuick
import QtQuick.Layouts
import Helvard.Screens
import Helvard.Toolkit

LocalDesignViewBase {
    id: view

    deletePopup: deletion
    gallery: pictures
    objectName: "designPage"
    sharePrompt: imageShare
    topBar: page.topBar
    webSharePrompt: webShare

    AppPage {
        id: page

        title: view.titleText

        footer: [
            SecondaryButton {
                Layout.preferredWidth: 1
                destructive: true
                icon: "trash3"
                objectName: "deleteButton"
                text: qsTrId("ui-toolkit-delete")
                visible: !view.unsaved

                onClicked: view.DeletePopUp()
            },
            SecondaryButton {
                Layout.preferredWidth: 1
                icon: "sliders"
                interactable: view.editable
                objectName: "editButton"
                text: qsTrId("ui-design-edit")

                onClicked: view.EditPressed()
            },
            PrimaryButton {
                Layout.preferredWidth: 1
                icon: "bookmark"
                objectName: "saveButton"
                text: qsTrId("ui-design-save-short")
                visible: view.unsaved

                onClicked: view.SavePressed()
            }
        ]

        onBack: view.BackButtonPressed()

        VerticalList {
            anchors.fill: parent
            bottomPadding: Theme.margin
            topPadding: 0

            DesignNotice {
                message: view.invalidCountryTip
                objectName: "invalidCountryPrompt"
                title: qsTrId("ui-mobile-local-design-invalid-country")
                visible: view.invalidCountryTip !== ""
            }
            DesignNotice {
                message: qsTrId("ui-saved-outdated-tip")
                objectName: "outdatedPrompt"
                title: qsTrId("ui-saved-outdated")
                visible: !view.editable && view.invalidCountryTip === ""
            }
            ScreenshotGallery {
                id: pictures

                height: width
                width: parent.width
            }
            Column {
                bottomPadding: Theme.gap
                spacing: Theme.halfGap
                topPadding: Theme.gap
                width: parent.width

                SectionText {
                    maximumLineCount: 2
                    text: view.locationText
                    visible: text !== ""
                    width: parent.width
                }
                HeadingText {
                    text: view.productText
                    width: parent.width
                }
                CaptionText {
                    lineHeight: 1.15
                    text: view.productDescriptionText
                    width: parent.width
                }
            }
            ListRow {
                icon: "images"
                objectName: "sharePictures"
                text: qsTrId("ui-share-pictures")

                onClicked: view.SharePressed()
            }
            ListRow {
                icon: "link-45deg"
                objectName: "shareLink"
                text: qsTrId("ui-share-link")

                onClicked: view.ShareInWebPressed()
            }
            ListRow {
                icon: "envelope"
                objectName: "contactButton"
                text: qsTrId("ui-saved-contact")

                onClicked: view.OnContactPressed()
            }
        }
    }
    ShareImagePrompt {
        id: imageShare
    }
    WebSharePrompt {
        id: webShare
    }
    GenericConfirmationPrompt {
        id: deletion

        destructive: true
        icon: "trash3"
        message: qsTrId("ui-saved-delete-message")
        objectName: "deletePopup"
        option1Text: qsTrId("ui-toolkit-delete")
        option2Text: qsTrId("ui-toolkit-cancel")
        title: qsTrId("ui-saved-delete-title")

        onAnswered: option => option === 1 ? view.DeletePressed() : view.DeleteCanceled()
    }
}
