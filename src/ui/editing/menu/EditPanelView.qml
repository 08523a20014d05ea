import QtQuick
import QtQuick.Layouts
import Helvard.App
import Helvard.Editing
import Helvard.Toolkit

EditPanelViewBase {
    id: view

    objectName: "editMenu"
    topBar: frame.topBar

    EditPanelFrame {
        id: frame

        anchors.bottomMargin: Math.round(height * (view.risen - 1))
        backIcon: "x-lg"
        contentHeight: list.contentHeight
        title: qsTrId("ui-design-edit")
        visible: !view.covered

        onBack: view.BackButtonPressed()

        VerticalList {
            id: list

            anchors.fill: parent
            bottomPadding: Theme.margin
            sideMargin: Theme.margin
            spacing: 12
            topPadding: 0

            GridLayout {
                columnSpacing: Theme.gap
                columns: Theme.isTablet(view.width) ? 6 : 3
                rowSpacing: Theme.gap
                width: parent.width

                MenuTile { part: "walls"; text: qsTrId("ui-menu-walls"); onClicked: view.WallSelected() }
                StateTile { part: "ceiling"; target: StateType.EditCeiling; text: qsTrId("ui-menu-ceiling") }
                StateTile { part: "floor"; target: StateType.EditFloor; text: qsTrId("ui-menu-floor") }
                StateTile { part: "cop"; target: StateType.EditCopComponent; text: qsTrId("ui-menu-cop") }
                StateTile { part: "doors"; target: StateType.EditDoor; text: qsTrId("ui-menu-doors") }
                StateTile { part: "accessories"; target: StateType.SelectAccessory; text: qsTrId("ui-menu-accessories") }
            }
            PrimaryButton {
                icon: "box-arrow-up"
                objectName: "shareButton"
                text: qsTrId("ui-design-save-and-share")
                width: parent.width

                onClicked: view.SharePressed()
            }
        }
    }
}
