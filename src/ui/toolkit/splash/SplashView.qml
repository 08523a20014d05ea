import QtQuick
import Helvard.Toolkit

SplashViewBase {
    id: view

    Rectangle {
        anchors.fill: parent
        color: Theme.accent

        InputBlocker {}
    }
    Column {
        spacing: Theme.gap
        width: view.width
        y: Math.round(view.height * 0.44 - height / 2)

        BrandMark {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.surface
        }
        TitleText {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.surface
            font.letterSpacing: 8
            font.weight: Font.Normal
            leftPadding: font.letterSpacing
            text: "HELVARD"
            topPadding: Theme.wideMargin
        }
    }
    // The start waits for one round of the bar, so it is a short one.
    ZelvorBarAnimation {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.surface
        frameCount: 12
        y: view.height - 112
    }
    CaptionText {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.surface
        horizontalAlignment: Text.AlignHCenter
        objectName: "slowConnectionNote"
        text: qsTrId("ui-toolkit-slow-connection")
        visible: view.connectionSlow
        width: view.width - 2 * Theme.wideMargin
        wrapMode: Text.WordWrap
        y: view.height - 112 + Theme.wideMargin
    }
}
