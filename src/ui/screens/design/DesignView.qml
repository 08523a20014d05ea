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
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.wideMargin
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.margin
        visible: !view.covered

        PrimaryButton {
            id: edit

            icon: "sliders"
            objectName: "editButton"
            text: qsTrId("ui-design-edit")
            width: Math.max(implicitWidth, 168)

            onClicked: toEditPanel.SetState()
        }
    }
    Item {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.wideMargin
        anchors.horizontalCenter: parent.horizontalCenter
        height: Theme.buttonHeight
        visible: !view.covered && !view.inAr
        width: edit.width + 2 * (height + Theme.margin)

        IconButton {
            id: ar

            floating: true
            height: parent.height
            icon: "badge-ar"
            objectName: "arButton"
            text: qsTrId("ui-ar-open")
            width: height

            onClicked: toAr.SetState()
        }
        IconButton {
            id: vr

            anchors.right: parent.right
            floating: true
            height: parent.height
            icon: "badge-vr"
            objectName: "vrButton"
            text: qsTrId("ui-vr-open")
            width: height

            onClicked: toVr.SetState()
        }
    }
    LeaveDesignViewPrompt {
        id: prompt
    }
}
