import QtQuick
import Helvard.Toolkit

// The frame of every edit panel: a sheet at the bottom, with the car in view and within reach above it.
// Its children fill the area below the title.
EditPanelFrameBase {
    id: frame

    property alias actions: bar.actions
    property alias backIcon: bar.backIcon
    default property alias content: body.data
    // The height that the children need. Left alone, the panel is as high as it may be.
    property real contentHeight: Infinity
    property alias showBack: bar.showBack
    property alias title: bar.title
    readonly property alias topBar: bar

    signal back

    anchors.bottom: parent.bottom
    height: Math.min(body.y + contentHeight, Theme.editPanelHeight(parent.height))
    width: parent.width

    SheetSurface {}
    Item {
        id: body

        height: frame.height - y
        width: frame.width
        y: bar.height
    }
    TopBar {
        id: bar

        color: "transparent"

        onBack: frame.back()
    }
}
