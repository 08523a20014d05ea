import QtQuick
import Helvard.App
import Helvard.Platform
import Helvard.Scene
import Helvard.Screens
import Helvard.Toolkit

ARViewBase {
    id: view

    bottomBar: placing
    centerTooltip: viewfinder
    foundKey: "ui-ar-found"
    objectName: "arView"
    rotateButton: rotate
    savingPrompt: prompt
    searchingKey: "ui-ar-searching"
    startButton: start
    topBar: bar
    vrButton: vr

    ArStateAction {
        id: toModeChoice

        stateType: StateType.ArModeSelect
    }
    Item {
        anchors.fill: parent
        visible: !view.covered

        Widget {
            id: viewfinder

            anchors.centerIn: parent
            height: 144
            objectName: "centerTooltip"
            width: 144

            Rectangle {
                anchors.fill: parent
                color: Theme.scrim
                radius: Theme.sheetRadius
            }
            Icon {
                anchors.centerIn: parent
                color: Theme.inverseText
                name: "qr-code-scan"
                size: 80
            }
        }
        InputBlocker {
            anchors.fill: bar
        }
        TopBar {
            id: bar

            title: view.title

            onBack: view.BackButtonPressed()

            TextButton {
                icon: "box-arrow-up"
                objectName: "shareButton"
                text: qsTrId("ui-design-save-short")

                onClicked: view.SharePressed()
            }
        }
        // Below the car, which stands in the middle of the picture: above the edit button, which the design screen
        // puts in the middle of the bottom edge, or above the placing sheet.
        Flow {
            anchors.bottom: placing.visible ? placing.top : parent.bottom
            anchors.bottomMargin: placing.visible ? Theme.margin : Theme.wideMargin + Theme.buttonHeight + Theme.margin
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            layoutDirection: Qt.RightToLeft
            objectName: "arButtons"
            spacing: Theme.gap

            FloatingButton {
                id: rotate

                icon: "arrow-counterclockwise"
                objectName: "rotateButton"
                text: qsTrId("ui-ar-rotate")
            }
            FloatingButton {
                icon: "box-arrow-left"
                objectName: "leaveButton"
                text: qsTrId("ui-xr-leave-design")

                onClicked: view.ShowSavingPrompt()
            }
            FloatingButton {
                id: vr

                icon: "badge-vr"
                objectName: "vrButton"
                text: qsTrId("ui-vr-open-short")

                onClicked: view.OnVrPress()
            }
            FloatingButton {
                icon: "aspect-ratio"
                objectName: "modeButton"
                text: qsTrId("ui-ar-place-again-short")

                onClicked: toModeChoice.SetState()
            }
            FloatingButton {
                icon: "badge-3d"
                objectName: "leaveArButton"
                text: qsTrId("ui-ar-leave")

                onClicked: view.LeaveAr()
            }
        }
        Widget {
            id: placing

            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            height: steps.height + 2 * Theme.wideMargin
            width: Math.min(parent.width, Theme.contentWidth)

            SheetSurface {}
            Column {
                id: steps

                anchors.centerIn: parent
                spacing: Theme.margin
                width: parent.width - 2 * Theme.margin

                BodyText {
                    horizontalAlignment: Text.AlignHCenter
                    objectName: "tooltipText"
                    text: view.tooltipText
                    width: parent.width
                }
                PrimaryButton {
                    id: start

                    objectName: "startButton"
                    text: qsTrId("ui-ar-place")
                    width: parent.width

                    onClicked: view.StartButtonPress()
                }
            }
        }
    }
    LeaveDesignViewPrompt {
        id: prompt
    }
}
