import QtQuick
import Helvard.Toolkit

// Scrolls sideways. A drag across that axis goes to the list around it, from its beginning to its end.
Flickable {
    id: list

    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.HorizontalFlick
    pixelAligned: true

    SidewaysWheel {
        height: list.height
        width: Math.max(list.width, list.contentWidth)
    }
}
