import QtQuick
import Helvard.Editing
import Helvard.Toolkit

DoorEditPanelViewBase {
    id: view

    doorFinishContainer: doors
    doorFrameFinishContainer: doorFrame
    objectName: "doorPanel"
    topBar: frame.topBar

    EditPanelFrame {
        id: frame

        contentHeight: list.contentHeight
        title: qsTrId("ui-menu-doors")

        onBack: view.BackButtonPressed()

        PanelList {
            id: list

            anchors.fill: parent

            PanelHeading { text: qsTrId("ui-doors-finish") }
            FinishContainer { id: doors; objectName: "doorFinishes" }
            CaptionText {
                padding: Theme.margin
                text: qsTrId("ui-doors-no-finishes")
                visible: !doors.active
                width: parent.width
            }
            Column {
                visible: view.frameOffered && doorFrame.active
                width: parent.width

                PanelHeading { text: qsTrId("ui-doors-frame") }
                FinishContainer { id: doorFrame; objectName: "frameFinishes" }
            }
        }
    }
}
