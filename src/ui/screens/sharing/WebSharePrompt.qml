import QtQuick
import Helvard.Screens
import Helvard.Toolkit

// Fills its parent, which should be the whole screen.
WebSharePromptBase {
    id: prompt

    readonly property bool answered: webLinkText !== ""
    readonly property bool failed: answered && webLinkUrl === ""

    anchors.fill: parent
    objectName: "webSharePrompt"

    PromptDialog {
        destructive: prompt.failed
        icon: prompt.failed ? "exclamation-circle" : "link-45deg"
        message: prompt.failed ? prompt.webLinkText : ""
        title: prompt.webLinkDeliveryText

        Item {
            height: Theme.buttonHeight
            visible: !prompt.answered
            width: parent.width

            Spinner {
                anchors.centerIn: parent
            }
        }
        ListRow {
            objectName: "webLink"
            text: prompt.webLinkText
            trailingIcon: "box-arrow-up-right"
            visible: prompt.webLinkUrl !== ""

            onClicked: prompt.OpenWebSharePressed()
        }
        SecondaryButton {
            interactable: prompt.answered
            objectName: "closeButton"
            text: qsTrId("ui-toolkit-close")
            width: parent.width

            onClicked: prompt.CloseWebSharePressed()
        }
    }
}
