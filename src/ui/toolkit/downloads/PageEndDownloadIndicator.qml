import QtQuick
import Helvard.Toolkit

// Put it last in a page's VerticalList.
PageEndDownloadIndicatorBase {
    id: pageEnd

    errorElements: [errorLine, fill, amount]
    implicitHeight: hidden ? 0 : 83
    indicator: fill
    progressElements: [progressLine, fill, amount]
    progressTooltip: amount
    successElements: [successLine]
    width: parent ? parent.width : 0

    Rectangle {
        anchors.fill: parent
        color: Theme.sunken
        radius: Theme.radius
        visible: !pageEnd.hidden

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap
            width: parent.width - 2 * Theme.margin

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
            DownloadIndicatorFill {
                id: fill

                width: parent.width
            }
            DownloadIndicatorTextDescription {
                id: amount

                width: parent.width
            }
        }
    }
}
