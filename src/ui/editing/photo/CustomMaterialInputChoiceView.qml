import QtQuick
import Helvard.Toolkit
import Helvard.Editing

CustomMaterialInputChoiceViewBase {
    id: view

    objectName: "photoSource"
    topBar: frame.topBar

    onStatusChanged: if (picking) gallery.open()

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
    // Loaded by its address on first use, so that starting the app does not load the dialogs' module.
    Loader {
        id: gallery

        // The picker's type is known only once it has been loaded.
        // qmllint disable type
        function open() { active = true; item.open(view.galleryFolder) }
        // qmllint enable type

        active: false
        source: "GalleryPicker.qml"
        visible: view.picking
    }
    Connections {
        function onAnswered(file: url) { view.PicturePicked(file) }

        target: gallery.item
    }
}
