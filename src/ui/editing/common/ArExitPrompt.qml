import QtQuick
import Helvard.Toolkit

// Asks before AR gives up the camera for a finish from a photo.
GenericConfirmationPrompt {
    id: prompt

    icon: "camera"
    message: qsTrId("ui-finish-leave-ar-message")
    objectName: "arExitPrompt"
    option1Text: qsTrId("ui-finish-leave-ar-accept")
    option2Text: qsTrId("ui-toolkit-cancel")
    title: qsTrId("ui-finish-leave-ar-title")

    onAnswered: prompt.HidePrompt()
}
