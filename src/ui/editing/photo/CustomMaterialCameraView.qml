import QtQuick
import Helvard.Toolkit
import Helvard.Editing

CustomMaterialCameraViewBase {
    id: view

    objectName: "photoCamera"
    topBar: page.topBar

    onPictureTaken: shutterAnimator.restart()

    AppPage {
        id: page

        showFooter: !view.unavailable
        title: qsTrId("ui-photo-source-camera")

        footer: PrimaryButton {
            icon: "camera"
            interactable: view.shutterReady
            objectName: "shutterButton"
            text: qsTrId("ui-photo-shutter")

            onClicked: view.ShutterPressed()
        }

        onBack: view.BackButtonPressed()

        Rectangle {
            id: finder

            readonly property real fit: sideways ? Math.min(width / picture.height, height / picture.width)
                                                 : Math.min(width / picture.width, height / picture.height)
            readonly property size picture: Qt.size(Math.max(1, view.pictureSize.width),
                                                    Math.max(1, view.pictureSize.height))
            readonly property bool sideways: view.rotationAngle % 180 !== 0

            anchors.fill: parent
            color: Theme.text
            visible: !view.unavailable

            transform: Scale {
                origin.x: finder.width / 2
                xScale: view.mirrored ? -1 : 1
            }

            Spinner {
                anchors.centerIn: parent
                visible: view.pictureSize.width <= 0
            }
            RawImage {
                anchors.centerIn: parent
                height: finder.picture.height * finder.fit
                image: view.cameraTexture
                objectName: "webcamViewport"
                rotation: view.rotationAngle
                width: finder.picture.width * finder.fit
            }
            Rectangle {
                id: shutter

                anchors.fill: parent
                color: Theme.card
                opacity: 0

                NumberAnimation {
                    id: shutterAnimator

                    duration: 2 * Theme.calm
                    from: 1
                    property: "opacity"
                    target: shutter
                    to: 0
                }
            }
        }
        EmptyState {
            anchors.verticalCenter: parent.verticalCenter
            icon: "camera-video-off"
            message: qsTrId("ui-photo-no-camera-message")
            objectName: "noCamera"
            title: qsTrId("ui-photo-no-camera")
            visible: view.unavailable
        }
    }
}
