import QtQuick
import Helvard.Toolkit

// It has its `originalSize`, and grows along the axes that are to fit until the text and the `padding` have room.
UiElementLocalizerBase {
    id: localizer

    property bool horizontalFit: true
    readonly property alias label: body
    property size originalSize: Qt.size(0, 0)
    property size padding: Qt.size(0, 0)
    property bool verticalFit: true

    implicitHeight: Math.max(originalSize.height, verticalFit ? body.implicitHeight + padding.height : 0)
    implicitWidth: Math.max(originalSize.width, horizontalFit ? body.implicitWidth + padding.width : 0)

    BodyText {
        id: body

        anchors.centerIn: parent
        text: localizer.text
        width: localizer.width - localizer.padding.width
    }
}
