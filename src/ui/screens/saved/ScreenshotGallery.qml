pragma ComponentBehavior: Bound
import QtQuick
import Helvard.Screens
import Helvard.Toolkit

ScreenshotGalleryBase {
    id: gallery

    objectName: "gallery"
    screenshotScroller: carousel

    Rectangle {
        anchors.fill: parent
        color: Theme.sunken
        radius: Theme.radius
    }
    FadeCarousel {
        id: carousel

        anchors.bottomMargin: Theme.margin
        anchors.fill: parent
    }
    IconButton {
        anchors.verticalCenter: parent.verticalCenter
        floating: true
        icon: "chevron-left"
        iconSize: 16
        objectName: "leftArrow"
        text: qsTrId("ui-saved-previous-picture")
        visible: gallery.count > 1
        x: Theme.gap

        onClicked: gallery.LeftArrowPressed()
    }
    IconButton {
        anchors.verticalCenter: parent.verticalCenter
        floating: true
        icon: "chevron-right"
        iconSize: 16
        objectName: "rightArrow"
        text: qsTrId("ui-saved-next-picture")
        visible: gallery.count > 1
        x: gallery.width - width - Theme.gap

        onClicked: gallery.RightArrowPressed()
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Repeater {
            model: gallery.count > 1 ? gallery.count : 0

            Rectangle {
                required property int index

                color: index === gallery.currentImageIndex ? Theme.accent : Theme.softOutline
                height: 8
                radius: 4
                width: 8
            }
        }
    }
}
