import QtQuick
import Helvard.Toolkit

// A whole screen: a top bar, its children below it and, when there is a `footer`, a bottom bar.
Rectangle {
    id: page

    property alias actions: top.actions
    property alias backIcon: top.backIcon
    default property alias content: body.data
    property alias footer: bottom.content
    property alias showBack: top.showBack
    property bool showFooter: bottom.content.length > 0
    property alias title: top.title
    readonly property alias topBar: top

    signal back

    anchors.fill: parent
    color: Theme.surface

    InputBlocker {}
    Item {
        id: body

        anchors.bottom: page.showFooter ? bottom.top : parent.bottom
        anchors.top: top.bottom
        width: page.width
    }
    TopBar {
        id: top

        onBack: page.back()
    }
    BottomBar {
        id: bottom

        anchors.bottom: parent.bottom
        visible: page.showFooter
    }
}
