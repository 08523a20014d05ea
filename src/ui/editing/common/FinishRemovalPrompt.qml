import QtQuick
import Helvard.Toolkit

// Asks before one of the user's own finishes is deleted.
GenericConfirmationPrompt {
    destructive: true
    icon: "trash3"
    message: qsTrId("ui-finish-removal-message")
    objectName: "finishRemovalPrompt"
    option1Text: qsTrId("ui-toolkit-delete")
    option2Text: qsTrId("ui-toolkit-cancel")
    title: qsTrId("ui-finish-removal-title")
}
