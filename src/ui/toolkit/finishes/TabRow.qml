import QtQuick
import Helvard.Toolkit

// The scrolling row of MaterialTypeTabs, on a hairline. Make the tabs under `row`.
HorizontalList {
    id: tabs

    height: Theme.touchTarget
    sideMargin: Theme.halfGap
    spacing: 0

    Divider {
        anchors.bottom: parent.bottom
        parent: tabs
        z: -1
    }
}
