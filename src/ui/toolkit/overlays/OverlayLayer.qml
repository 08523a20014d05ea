import QtQuick
import Helvard.Toolkit

OverlayLayerBase {
    id: overlays

    anchors.fill: parent
    designViewTransitionOverlay: transition
    downloadOverlay: downloads
    genericLoadingOverlay: loading
    genericOkayPrompt: okay

    TooltipOverlayDownloadIndicator {
        id: downloads

        objectName: "downloadOverlay"
        visible: false

        onDismissed: overlays.CloseDownloadOverlay()
    }
    DesignViewTransitionOverlay {
        id: transition

        objectName: "designViewTransitionOverlay"
        visible: false
    }
    // Over the splash screen it would only draw a second loading bar.
    BasicZelvorLoadingOverlay {
        id: loading

        drawn: !overlays.overSplash
        objectName: "genericLoadingOverlay"
        visible: false
    }
    PromptDialog {
        id: okay

        icon: "check-lg"
        objectName: "genericOkayPrompt"
        title: qsTrId("ui-toolkit-done")
        visible: false

        PrimaryButton {
            objectName: "okButton"
            text: qsTrId("ui-toolkit-ok")
            width: parent.width

            onClicked: overlays.CloseOkayPrompt()
        }
    }
    Rectangle {
        anchors.fill: parent
        color: overlays.fadeColor
        objectName: "fadeImage"
        visible: color.a > 0

        // Nobody means to press what can no longer be made out.
        InputBlocker {
            visible: overlays.fadeColor.a > 0.5
        }
    }
}
