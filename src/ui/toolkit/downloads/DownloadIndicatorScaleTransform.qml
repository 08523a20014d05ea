import QtQuick
import Helvard.Toolkit

DownloadIndicatorScaleTransformBase {
    id: bar

    property alias color: fill.color
    // The edge that the bar grows from.
    property int fillAnchor: Qt.LeftEdge
    readonly property real share: Math.max(0, Math.min(1, fillAmount))
    readonly property bool upright: fillAnchor === Qt.TopEdge || fillAnchor === Qt.BottomEdge

    implicitHeight: 4

    ProgressTrack {
        anchors.fill: parent
    }
    Rectangle {
        id: fill

        color: Theme.accent
        height: bar.height * (bar.upright ? bar.share : 1)
        radius: 2
        width: bar.width * (bar.upright ? 1 : bar.share)
        x: bar.fillAnchor === Qt.RightEdge ? bar.width - width : 0
        y: bar.fillAnchor === Qt.BottomEdge ? bar.height - height : 0
    }
}
