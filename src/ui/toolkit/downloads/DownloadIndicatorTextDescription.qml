import QtQuick
import Helvard.Toolkit

DownloadIndicatorTextDescriptionBase {
    id: description

    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment

    implicitHeight: label.implicitHeight

    CaptionText {
        id: label

        text: description.text
        width: description.width
    }
}
