import QtQuick
import Helvard.Screens
import Helvard.Toolkit

// Fills its parent, which should be the whole screen.
LeaveDesignViewPromptBase {
    id: prompt

    property alias offersProduct: changeProduct.visible

    anchors.fill: parent
    objectName: "leavePrompt"
    z: 100

    PromptDialog {
        icon: "box-arrow-left"
        message: qsTrId("ui-design-leave-message")
        title: qsTrId("ui-design-leave-title")

        PrimaryButton {
            objectName: "saveDesign"
            text: qsTrId("ui-design-leave-save")
            width: parent.width

            onClicked: { prompt.HidePrompt(); prompt.SaveDesignPressed() }
        }
        SecondaryButton {
            objectName: "changeTheme"
            text: qsTrId("ui-design-leave-theme")
            width: parent.width

            onClicked: { prompt.HidePrompt(); prompt.ChangeDesignThemePressed() }
        }
        SecondaryButton {
            id: changeProduct

            objectName: "changeProduct"
            text: qsTrId("ui-design-leave-product")
            width: parent.width

            onClicked: { prompt.HidePrompt(); prompt.ChangeProductPressed() }
        }
        SecondaryButton {
            objectName: "exit"
            text: qsTrId("ui-design-leave-exit")
            width: parent.width

            onClicked: { prompt.HidePrompt(); prompt.ExitPressed() }
        }
        TextButton {
            objectName: "dismiss"
            text: qsTrId("ui-design-leave-stay")
            width: parent.width

            onClicked: { prompt.HidePrompt(); prompt.PromptDismissed() }
        }
    }
}
