import QtQuick
import Helvard.App
import Helvard.Scene
import Helvard.Screens
import Helvard.Toolkit

DesignViewBase {
    id: view

    arButton: ar
    editButton: edit
    leavePrompt: prompt
    objectName: "designView"
    topBar: bar
    vrButton: vr

    StateAction {
        id: toEditPanel

        stateType: StateType.EditPanel
    }
    StateAction {
        id: toVr

        stateType: StateType.VrEntry
    }
    ArStateAction {
        id: toAr

        stateType: StateType.ArModeSelect
    }
    TopBar {
        id: bar

        color: "transparent"
        title: view.title
        visible: !view.covered && !view.inAr

        onBack: view.ShowSavePrompt()

        TextButton {
            icon: "box-arrow-up"
            objectName: "shareButton"
            text: qsTrId("ui-design-save-short")

            onClicked: view.ShareButtonPressed()
        }
    }
    // The buttons that a device does not offer leave no gap: those that are left are centred together.
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.wideMargin
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.margin
        visible: !view.covered

        Item {
            height: Theme.buttonHeight
            visible: !view.inAr
            width: height

            IconButton {
                id: ar

                anchors.fill: parent
                floating: true
                icon: "badge-ar"
                objectName: "arButton"
                text: qsTrId("ui-ar-open")

                onClicked: toAr.SetState()
            }
        }
        PrimaryButton {
            id: edit

            icon: "sliders"
            objectName: "editButton"
            text: qsTrId("ui-design-edit")
            width: Math.max(implicitWidth, 168)

            onClicked: toEditPanel.SetState()
        }
        Item {
            height: Theme.buttonHeight
            visible: !view.inAr && vr.active
            width: height

            IconButton {
                id: vr

                anchors.fill: parent
                floating: true
                icon: "badge-vr"
                objectName: "vrButton"
                text: qsTrId("ui-vr-open")

                onClicked: toVr.SetState()
            }
        }
    }
    LeaveDesignViewPrompt {
        id: prompt
    }
}
