import QtQuick
import Helvard.Toolkit

// A slider behind its name.
Item {
    id: row

    property alias from: slider.from
    property alias sliderName: slider.objectName
    property alias text: label.text
    property alias to: slider.to
    property alias value: slider.value

    height: Theme.touchTarget
    width: parent ? parent.width : 0

    BodyText {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        width: 128
        wrapMode: Text.NoWrap
    }
    AppSlider {
        id: slider

        Accessible.name: row.text
        anchors.left: label.right
        anchors.right: parent.right
    }
}
