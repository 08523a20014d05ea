import QtQuick
import QtQuick.Layouts
import Helvard.Toolkit
import Helvard.Editing

WallSelectionPanelViewBase {
    id: view

    topBar: frame.topBar

    EditPanelFrame {
        id: frame

        contentHeight: cards.height + Theme.wideMargin
        objectName: "wallPicker"
        title: qsTrId("ui-walls-choose")
        visible: !view.covered

        onBack: view.BackButtonPressed()

        // In the order in which they are seen from the door.
        RowLayout {
            id: cards

            height: 148
            spacing: Theme.gap
            width: parent.width - 2 * x
            x: Theme.pageMargin(parent.width)

            WallCard {
                objectName: "dWallButton"
                text: qsTrId("ui-mobile-d-wall")
                visible: !view.sideWallsTogether
                walls: "D"

                onClicked: view.SelectWall("D")
            }
            WallCard {
                objectName: "backWallButton"
                text: qsTrId("ui-mobile-c-wall")
                visible: view.hasBackWall
                walls: "C"

                onClicked: view.SelectWall("C")
            }
            WallCard {
                objectName: "bWallButton"
                text: qsTrId("ui-mobile-b-wall")
                visible: !view.sideWallsTogether
                walls: "B"

                onClicked: view.SelectWall("B")
            }
            WallCard {
                objectName: "sideWallsButton"
                text: qsTrId("ui-mobile-b-and-d-wall")
                visible: view.sideWallsTogether
                walls: "BD"

                onClicked: view.SelectWall("D")
            }
        }
    }
}
