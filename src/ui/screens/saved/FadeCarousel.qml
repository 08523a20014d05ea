import QtQuick
import Helvard.Screens
import Helvard.Toolkit

FadeCarouselBase {
    id: carousel

    readonly property real pictureWidth: legacyAspectRatio > 0 ? Math.min(width, height * legacyAspectRatio) : width

    image1: first
    image2: second

    Picture {
        id: first

        anchors.centerIn: parent
        background: "transparent"
        fit: carousel.legacyAspectRatio === 0
        height: carousel.height
        width: carousel.pictureWidth
    }
    Picture {
        id: second

        anchors.fill: first
        background: first.background
        fit: first.fit
    }
}
