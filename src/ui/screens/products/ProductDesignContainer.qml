import QtQuick
import Helvard.Toolkit

// Holds a paged carousel of themes; its children are the pages.
Item {
    property alias dotPrototype: carousel.dotPrototype
    property alias dotRow: carousel.dotRow
    default property alias pages: carousel.data
    readonly property alias viewport: carousel

    clip: true

    Component.onCompleted: carousel.Initialize()

    UIThemePagesScript {
        id: carousel

        anchors.fill: parent
    }
}
