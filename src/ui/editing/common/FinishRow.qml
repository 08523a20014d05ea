import QtQuick
import Helvard.Toolkit

// A FinishContainer with a group of its own, under a heading that comes and goes with it.
Column {
    property alias heading: heading.text
    readonly property alias container: finishes

    visible: finishes.active
    width: parent ? parent.width : 0

    PanelHeading {
        id: heading

        text: qsTrId("ui-editor-finish")
    }
    FinishContainer {
        id: finishes

        toggleGroup: ZelvorToggleGroup {}
    }
}
