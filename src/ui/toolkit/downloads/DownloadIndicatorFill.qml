import QtQuick
import Helvard.Toolkit

DownloadIndicatorFillBase {
    id: fill

    implicitHeight: 4

    ProgressTrack {
        anchors.fill: parent
        value: fill.fillAmount
    }
}
