import QtQuick
import Helvard.Toolkit
import Helvard.Editing

CustomMaterialInputChoiceViewBase {
    id: view

    objectName: "photoSource"
    topBar: frame.topBar

    EditPanelFrame {
        id: frame

        contentHeight: list.contentHeight
        title: qsTrId("ui-photo-source-title")

        actions: Spinner {
            visible: view.loading
        }

        onBack: view.BackButtonPressed()

        VerticalList {
            id: list

            anchors.fill: parent
            enabled: !view.loading
            topPadding: 0

            BodyText {
                bottomPadding: Theme.gap
                color: view.failed ? Theme.error : Theme.secondaryText
                objectName: view.failed ? "loadError" : "hint"
                text: view.failed ? qsTrId("ui-photo-load-failed") : qsTrId("ui-photo-source-hint")
                width: parent.width
            }
            ListRow {
                icon: "camera"
                objectName: "cameraButton"
                text: qsTrId("ui-photo-source-camera")

                onClicked: view.CameraPressed()
            }
            ListRow {
                icon: "images"
                objectName: "galleryButton"
                text: qsTrId("ui-photo-source-gallery")

                onClicked: view.ImportPressed()
            }
        }
    }
    // Made afresh for each pick, so that it lists the folder as it is now, and lets go of the thumbnails afterwards.
    Loader {
        active: view.picking
        anchors.fill: parent

        // The screen is made in a context of its own, so its template cannot be bound to this file.
        // qmllint disable unqualified
        sourceComponent: GalleryPicker {
            id: picker

            folder: view.galleryFolder
            parentFolder: view.ParentFolder(picker.shown)

            onAnswered: file => view.PicturePicked(file)

            Connections {
                function onGalleryBack() { picker.goBack() }

                target: view
            }
        }
        // qmllint enable unqualified
    }
}
