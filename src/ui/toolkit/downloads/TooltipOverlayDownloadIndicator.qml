import QtQuick
import Helvard.Toolkit

TooltipOverlayDownloadIndicatorBase {
    id: tooltip

    signal dismissed

    anchors.fill: parent
    errorElements: [errorLine, amount, errorTip]
    progressElements: [progressLine, amount, progressTip]
    progressTooltip: amount
    successElements: [successLine]

    PromptDialog {
        DownloadStatusLine {
            id: progressLine

            icon: "cloud-arrow-down"
            text: qsTrId("ui-toolkit-downloading")
        }
        DownloadStatusLine {
            id: errorLine

            color: Theme.error
            icon: "cloud-slash"
            text: qsTrId("ui-toolkit-download-error")
        }
        DownloadStatusLine {
            id: successLine

            color: Theme.success
            icon: "cloud-check"
            text: qsTrId("ui-toolkit-download-finished")
        }
        DownloadIndicatorTextDescription {
            id: amount

            color: Theme.text
            width: parent.width
        }
        CaptionText {
            id: progressTip

            text: qsTrId("ui-toolkit-downloading-tip")
            width: parent.width
        }
        CaptionText {
            id: errorTip

            text: tooltip.lacksSpace ? qsTrId("ui-toolkit-download-no-space-tip") : tooltip.waitsToRetry ? qsTrId("ui-toolkit-download-retry-tip") : qsTrId("ui-toolkit-download-error-tip")
            width: parent.width
        }
        Item {
            height: Theme.halfGap
            width: 1
        }
        SecondaryButton {
            objectName: "closeButton"
            text: qsTrId("ui-toolkit-close")
            width: parent.width

            onClicked: tooltip.dismissed()
        }
    }
}
