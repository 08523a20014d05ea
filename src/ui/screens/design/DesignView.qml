import QtQuick
import Helvard.App
import Helvard.Screens
import Helvard.Toolkit

DesignViewBase {
    id: view

    editButton: edit
    leavePrompt: prompt
    objectName: "designView"
    topBar: bar

    StateAction {
        id: toEditPanel

        stateType: StateType.EditPanel
    }
    TopBar {
        id: bar

        color: "transparent"
        title: view.title
        visible: !view.covered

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
    LeaveDesignViewPrompt {
        id: prompt
    }
}
