import QtQuick
import Helvard.Toolkit
import Helvard.Editing

// Its children lie in the frame.
CustomMaterialCropContainerBase {
    id: container

    default property alias content: frame.data

    clip: true
    cropTargeter: frame
    imageContainer: picture
    zoomConstraints: Qt.vector2d(1, 5)
    zoomSensitivity: 0.25

    data: [
        Rectangle {
            anchors.fill: parent
            color: Theme.text
        },
        RawImage {
            id: picture
        },
        // The mask is a border around the frame, wide enough to reach every edge.
        Rectangle {
            anchors.fill: frame
            anchors.margins: -border.width
            border.color: container.locked ? Theme.text : Theme.scrim
            border.width: Math.max(container.width, container.height)
            color: "transparent"
        },
        Item {
            id: frame

            anchors.centerIn: parent
            height: width
            objectName: "cropFrame"
            width: Math.round(Math.min(container.width, container.height) * 0.8)
        },
        Rectangle {
            anchors.fill: frame
            anchors.margins: -border.width
            border.color: Theme.card
            border.width: 2
            color: "transparent"
        }
    ]
}
