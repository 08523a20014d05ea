import QtQuick
import Helvard.Toolkit

// The look of an option in a picker: a picture or a drawing, ringed when chosen, over a label and its detail.
// Its children lie over the picture.
Item {
    id: face

    required property Pressable control
    property string detail
    // Shown instead of the picture; see Icon.
    property string drawing
    property alias fit: picture.fit
    default property alias overlay: picture.data
    property real phase
    property real pictureHeight: picture.width
    property alias sprite: picture.sprite
    property string text

    anchors.fill: parent
    implicitHeight: ring.height + (text === "" && detail === "" ? 0 : 36)
    implicitWidth: Theme.swatchSize + 2 * picture.x
    opacity: control.available ? 1 : Theme.disabledOpacity

    Rectangle {
        id: ring

        border.color: face.control.pressed ? Theme.outline : Qt.alpha(Theme.accent, face.phase)
        border.width: 2
        color: "transparent"
        height: face.pictureHeight + 2 * picture.y
        radius: Theme.radius
        width: face.width
    }
    Picture {
        id: picture

        height: face.pictureHeight
        placeholderColor: face.drawing === "" ? Theme.disabledText : "transparent"
        width: face.width - 2 * x
        x: Theme.halfGap
        y: Theme.halfGap

        Icon {
            anchors.centerIn: parent
            color: Theme.blend(Theme.secondaryText, Theme.accent, face.phase)
            height: face.drawing.startsWith(":") ? picture.height - Theme.margin : 28
            name: face.drawing
            width: face.drawing.startsWith(":") ? picture.width - Theme.margin : 28
        }
    }
    // Keeps a white finish apart from the surface.
    Rectangle {
        anchors.fill: picture
        border.color: "#1F000000"
        color: "transparent"
        radius: picture.radius
    }
    Loader {
        active: face.phase > 0
        anchors.bottom: picture.bottom
        anchors.margins: Theme.halfGap
        anchors.right: picture.right
        opacity: face.phase

        sourceComponent: ChoiceMark {
            border.color: Theme.card
            implicitHeight: 20
            implicitWidth: 20
            phase: 1
        }
    }
    BodyText {
        id: label

        color: Theme.blend(Theme.text, Theme.accent, face.phase)
        font.pixelSize: Theme.smallSize
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        text: face.text
        width: face.width
        y: ring.height + 3
    }
    CaptionText {
        font.pixelSize: Theme.smallSize
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: face.text === "" ? 2 : 1
        text: face.detail
        width: face.width
        y: face.text === "" ? label.y : label.y + label.height
    }
}
