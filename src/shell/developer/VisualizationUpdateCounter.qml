import QtQuick
import Helvard.Shell
import Helvard.Toolkit

VisualizationUpdateCounterBase {
    id: counter

    active: text !== ""
    height: label.height
    objectName: "updateCounter"
    width: label.width

    Card {
        anchors.fill: parent
        opacity: 0.85
        radius: Theme.smallRadius
    }
    CaptionText {
        id: label

        font.pixelSize: Theme.smallSize
        padding: Theme.gap
        text: counter.text
    }
}
