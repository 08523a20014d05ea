import QtQuick
import Helvard.Toolkit

// Put it among a top bar's actions. A press opens the overlay that tells more.
GeneralDownloadIndicatorBase {
    id: general

    errorElements: [errorButton]
    implicitHeight: Theme.touchTarget
    implicitWidth: Theme.touchTarget
    indicator: fill
    progressElements: [progressButton]
    successElements: [success]
    successIcon: success

    IconButton {
        id: progressButton

        color: Theme.accent
        icon: "cloud-arrow-down"
        objectName: "downloadInfoButton"
        text: qsTrId("ui-toolkit-downloading")

        onClicked: general.OnInfoPressed()

        DownloadIndicatorFill {
            id: fill

            height: 3
            width: 24
            x: 10
            y: 34
        }
    }
    IconButton {
        id: errorButton

        color: Theme.error
        icon: "cloud-slash"
        objectName: "downloadErrorButton"
        text: qsTrId("ui-toolkit-download-error")

        onClicked: general.OnInfoPressed()
    }
    Icon {
        id: success

        anchors.centerIn: parent
        color: Theme.success
        name: "cloud-check"
        objectName: "downloadSuccessIcon"
    }
}
