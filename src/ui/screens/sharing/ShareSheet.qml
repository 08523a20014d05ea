pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Helvard.Screens
import Helvard.Toolkit

// Fills its parent, which should be the whole screen.
ShareSheetBase {
    id: sheet

    readonly property bool saved: outcome === ShareSheetBase.Saved

    anchors.fill: parent
    objectName: "shareSheet"

    BottomSheet {
        spacing: 12
        title: sheet.title
        visible: sheet.active

        onDismissed: sheet.Close()

        HorizontalList {
            sideMargin: 0
            spacing: Theme.gap

            Repeater {
                model: sheet.pictures

                Picture {
                    required property var modelData

                    height: 168
                    image: modelData
                    objectName: "sharedPicture"
                    width: Math.round(height * aspectRatio)
                }
            }
        }
        SectionText {
            text: qsTrId("ui-share-folder")
            topPadding: Theme.halfGap
            visible: !sheet.saved
        }
        Card {
            height: 4.5 * Theme.touchTarget + Theme.halfGap
            visible: !sheet.saved
            width: parent.width

            RowLayout {
                id: place

                spacing: 0
                width: parent.width - Theme.margin

                IconButton {
                    icon: "arrow-90deg-up"
                    iconSize: 16
                    interactable: !sheet.atRoot
                    objectName: "parentFolder"
                    text: qsTrId("ui-share-parent-folder")

                    onClicked: sheet.EnterFolder("..")
                }
                BodyText {
                    Layout.fillWidth: true
                    elide: Text.ElideLeft
                    font.weight: Font.Medium
                    text: sheet.folder
                    wrapMode: Text.NoWrap
                }
            }
            Divider {
                y: place.height
            }
            ListView {
                id: folders

                anchors.fill: parent
                anchors.margins: Theme.halfGap
                anchors.topMargin: place.height + 1
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: sheet.subfolders

                delegate: Pressable {
                    id: entry

                    required property string modelData

                    Accessible.name: modelData
                    Accessible.role: Accessible.Button
                    height: Theme.touchTarget
                    width: folders.width

                    onClicked: sheet.EnterFolder(modelData)

                    Rectangle {
                        anchors.fill: parent
                        color: Theme.pressed
                        radius: Theme.smallRadius
                        visible: entry.pressed
                    }
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.accent
                        name: "folder2"
                        x: Theme.gap
                    }
                    BodyText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.modelData
                        width: entry.width - x - Theme.gap
                        wrapMode: Text.NoWrap
                        x: Theme.touchTarget - Theme.halfGap
                    }
                }
            }
            CaptionText {
                anchors.centerIn: folders
                text: qsTrId("ui-share-no-folders")
                visible: folders.count === 0
            }
        }
        DesignNotice {
            message: qsTrId("ui-share-failed-tip")
            objectName: "shareError"
            severe: true
            title: qsTrId("ui-share-failed")
            visible: sheet.outcome === ShareSheetBase.Failed
        }
        EmptyState {
            icon: "check2"
            message: sheet.folder
            title: qsTrId("ui-share-saved")
            topPadding: Theme.gap
            visible: sheet.saved
        }
        PrimaryButton {
            objectName: sheet.saved ? "doneButton" : "saveHereButton"
            text: sheet.saved ? qsTrId("ui-toolkit-done") : qsTrId("ui-share-save-here")
            width: parent.width

            onClicked: sheet.saved ? sheet.Done() : sheet.SaveHere()
        }
    }
}
