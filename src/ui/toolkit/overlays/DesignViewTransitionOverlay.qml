import QtQuick
import Helvard.Toolkit

DesignViewTransitionOverlayBase {
    id: overlay

    component Tip: CaptionText {
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.15
        width: parent.width
    }

    anchors.fill: parent
    backButton: back
    errorTip: errorText
    loadingBar: bar
    loadingText: amount
    loadingTip: loadingTipText

    Rectangle {
        anchors.fill: parent
        color: Theme.surface

        InputBlocker {}
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.margin
        width: Math.min(overlay.width - 2 * Theme.wideMargin, 300)
        y: Math.round(overlay.height * 0.34)

        BrandMark {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 60
        }
        HeadingText {
            horizontalAlignment: Text.AlignHCenter
            text: errorText.visible ? qsTrId("ui-toolkit-download-error") : qsTrId("ui-toolkit-preparing-car")
            topPadding: Theme.gap
            width: parent.width
        }
        ZelvorBarAnimation {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !bar.visible
        }
        DownloadIndicatorScaleTransform {
            id: bar

            color: errorText.visible ? Theme.outline : Theme.accent
            width: parent.width
        }
        DownloadIndicatorTextDescription {
            id: amount

            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            width: parent.width
        }
        Tip {
            id: loadingTipText

            objectName: "loadingTip"
            text: qsTrId("ui-toolkit-downloading-tip")
        }
        Tip {
            id: errorText

            color: Theme.error
            objectName: "errorTip"
            text: overlay.lacksSpace ? qsTrId("ui-toolkit-download-no-space-tip") : overlay.waitsToRetry ? qsTrId("ui-toolkit-download-retry-tip") : qsTrId("ui-toolkit-download-error-tip")
        }
    }
    ZelvorTextButton {
        id: back

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * Theme.wideMargin
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "arrow-left"
        objectName: "overlayBackButton"
        text: qsTrId("ui-toolkit-back")

        onButtonPressed: overlay.visible = false
    }
}
