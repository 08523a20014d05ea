import QtQuick
import QtQuick.Layouts
import Helvard.Toolkit
import Helvard.Editing

CustomMaterialCroppingViewBase {
    id: view

    cropContainer: container
    croppedPicture: result
    objectName: "photoCrop"
    topBar: page.topBar

    AppPage {
        id: page

        title: qsTrId("ui-photo-crop-title")

        actions: IconButton {
            icon: "arrow-clockwise"
            interactable: !container.locked
            objectName: "rotateButton"
            text: qsTrId("ui-photo-rotate")

            onClicked: container.RotateImage()
        }
        footer: [
            SecondaryButton {
                Layout.preferredWidth: 1
                icon: "crop"
                objectName: "cropButton"
                text: qsTrId("ui-photo-crop")
                visible: !container.locked

                onClicked: view.CropPressed()
            },
            SecondaryButton {
                Layout.preferredWidth: 1
                icon: "arrow-counterclockwise"
                objectName: "undoButton"
                text: qsTrId("ui-photo-undo")
                visible: container.locked

                onClicked: view.UndoPressed()
            },
            PrimaryButton {
                Layout.preferredWidth: 1
                interactable: container.locked
                objectName: "nextButton"
                text: qsTrId("ui-mobile-general-next")

                onClicked: view.NextPressed()
            }
        ]

        onBack: view.BackPressed()

        CustomMaterialCropContainer {
            id: container

            anchors.bottom: hint.top
            anchors.top: parent.top
            width: parent.width

            RawImage {
                id: result

                anchors.fill: parent
            }
        }
        CaptionText {
            id: hint

            anchors.bottom: parent.bottom
            horizontalAlignment: Text.AlignHCenter
            padding: Theme.margin
            text: qsTrId("ui-photo-crop-hint")
            width: parent.width
        }
    }
}
