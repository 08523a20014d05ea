import QtQuick
import Helvard.Toolkit

// A row of material tabs over the page of the chosen one. Make the tabs under `tabRoot`, the pages under `pageRoot`.
Item {
    readonly property alias pageRoot: pages
    readonly property alias tabRoot: tabs.row

    TabRow {
        id: tabs
    }
    Item {
        id: pages

        anchors.fill: parent
        anchors.topMargin: tabs.height + Theme.halfGap
    }
}
