import QtQuick
import QtQuick.Layouts
import Helvard.Toolkit

// Lays its children out in a column in landscape, and in a row in portrait.
OrientationHandler {
    id: group

    default property alias content: grid.data

    GridLayout {
        id: grid

        anchors.bottomMargin: group.landscape ? 40 : 0
        anchors.fill: parent
        anchors.margins: 40
        anchors.topMargin: group.landscape ? 40 : 0
        columnSpacing: 80
        flow: group.landscape ? GridLayout.TopToBottom : GridLayout.LeftToRight
        rowSpacing: 80
    }
}
