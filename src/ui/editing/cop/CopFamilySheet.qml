import QtQuick
import Helvard.Editing
import Helvard.Toolkit

CopFamilySheetBase {
    id: root

    anchors.fill: parent
    categoryRoot: list.column

    categoryTemplate: CopFamilyCategoryContainer {}

    Scrim {
        objectName: "blocker"
        opacity: root.phase
        visible: root.phase > 0

        onClicked: root.cancelPressed()
    }
    Item {
        id: sheet

        anchors.horizontalCenter: parent.horizontalCenter
        height: Math.min(list.y + list.contentHeight + buttons.height, root.height - 2 * Theme.barHeight)
        objectName: "families"
        visible: root.phase > 0
        width: Math.min(root.width, Theme.contentWidth)
        y: root.height - Math.round(height * root.phase)

        SheetSurface {}
        TopBar {
            id: bar

            color: "transparent"
            showBack: false
            title: qsTrId("ui-editor-choose-cop-family")
        }
        PanelList {
            id: list

            height: buttons.y - y
            width: sheet.width
            y: bar.height
        }
        CopFamilyButtons {
            id: buttons

            anchors.bottom: parent.bottom

            onCancel: root.cancelPressed()
            onSelect: root.selectPressed()
        }
    }
}
