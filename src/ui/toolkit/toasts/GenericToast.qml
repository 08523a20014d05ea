import QtQuick
import Helvard.Toolkit

GenericToastBase {
    id: toast

    readonly property color kindColor: isError ? Theme.error : isWarning ? Theme.warning : Theme.success

    Accessible.name: label.text
    Accessible.role: Accessible.AlertMessage
    height: Math.max(Theme.barHeight, label.height + 2 * 12)
    internalLinkOpener: opener
    width: parent.width - 2 * Theme.margin

    // A plain rectangle is shadow enough to lift the card off a white screen.
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: -4
        anchors.margins: -1
        color: "#14000000"
        radius: Theme.radius + 2
    }
    Card {
        anchors.fill: parent

        InputBlocker {}
    }
    Rectangle {
        color: toast.kindColor
        height: toast.height - 2 * y
        radius: 2
        width: 3
        x: Theme.gap
        y: 12
    }
    Icon {
        anchors.verticalCenter: parent.verticalCenter
        color: toast.kindColor
        name: toast.isError ? "exclamation-circle" : toast.isWarning ? "exclamation-triangle" : "check-circle"
        x: 22
    }
    BodyText {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 14
        linkColor: Theme.accent
        maximumLineCount: 3
        text: toast.toastText
        textFormat: Text.StyledText
        width: confirm.x - x
        x: 54

        RichTextInternalLinkOpener {
            id: opener

            anchors.fill: parent
        }
    }
    IconButton {
        id: confirm

        anchors.verticalCenter: parent.verticalCenter
        color: Theme.secondaryText
        icon: "x-lg"
        iconSize: 14
        objectName: "confirmButton"
        text: qsTrId("ui-toolkit-close")
        x: toast.width - width - Theme.halfGap

        onClicked: toast.ConfirmToast()
    }
}
