import QtQuick
import Helvard.Screens
import Helvard.Toolkit

ARModeViewBase {
    id: view

    shareSheet: sheet

    onVisibleChanged: if (visible) instructions.ShowInstructions()

    BottomSheet {
        title: qsTrId("ui-ar-mode-title")
        visible: view.visible

        onDismissed: view.BackButtonPressed()

        ListRow {
            detail: qsTrId("ui-ar-tabletop-detail")
            icon: "arrows-angle-contract"
            objectName: "tabletopButton"
            text: qsTrId("ui-ar-tabletop")

            onClicked: view.SetTabletopMode()
        }
        ListRow {
            detail: qsTrId("ui-ar-full-size-detail")
            icon: "arrows-angle-expand"
            objectName: "fullSizeButton"
            text: qsTrId("ui-ar-full-size")

            onClicked: view.SetFullsizeMode()
        }
    }
    Item {
        anchors.fill: parent
        z: 20

        InstructionsLayer {
            id: instructions

            Accessible.name: qsTrId("ui-ar-instructions-close")
            Accessible.role: Accessible.Button
            anchors.fill: parent
            objectName: "instructions"

            Rectangle {
                anchors.fill: parent
                color: Theme.surface
            }
            Column {
                anchors.centerIn: parent
                spacing: Theme.margin
                width: Math.min(parent.width - 2 * Theme.wideMargin, Theme.dialogWidth)

                InstructionPicture {
                    icon: "qr-code-scan"
                }
                TitleText {
                    text: qsTrId("ui-ar-instructions-title")
                    topPadding: Theme.gap
                    width: parent.width
                }
                InstructionStep {
                    icon: "printer"
                    text: qsTrId("ui-ar-step-marker")
                }
                SecondaryButton {
                    icon: "download"
                    objectName: "saveMarkerButton"
                    text: qsTrId("ui-ar-save-marker")
                    width: parent.width

                    onClicked: view.SaveMarker()
                }
                InstructionStep {
                    icon: "phone"
                    text: qsTrId("ui-ar-step-aim")
                }
                InstructionStep {
                    icon: "hand-index"
                    text: qsTrId("ui-ar-step-gestures")
                }
                BodyText {
                    color: Theme.accent
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("ui-ar-instructions-close")
                    topPadding: Theme.wideMargin
                    width: parent.width
                }
            }
        }
        ShareSheet {
            id: sheet
        }
    }
}
