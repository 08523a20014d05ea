pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Helvard.Toolkit
import Helvard.Editing

// The device's pictures, as a whole screen: the sub-folders and the JPEG and PNG files of a folder, newest first.
// It opens on `folder`. A tap opens a sub-folder or answers a picture, and the arrow beside the folder's name leads up
// to its parent, as far as the root. Back leads up a folder while the one shown lies inside `folder`, and otherwise
// closes the picker.
AppPage {
    id: picker

    readonly property bool atTop: !String(picker.shown).startsWith(String(picker.folder) + "/")
    required property url folder
    // The folder above `shown`, which the host works out; empty at the root.
    required property url parentFolder
    // The model tells too late, or not at all, which folder it shows.
    property url shown: picker.folder

    // The address is empty when the user has cancelled.
    signal answered(url file)

    objectName: "gallery"
    title: qsTrId("ui-photo-gallery-title")

    function goBack() {
        if (picker.atTop)
            picker.answered("")
        else
            picker.shown = picker.parentFolder
    }

    onBack: picker.goBack()

    FolderListModel {
        id: folders

        caseSensitive: false
        folder: picker.shown
        nameFilters: ["*.jpg", "*.jpeg", "*.png"]
        showDirsFirst: true
        sortField: FolderListModel.Time
    }
    Item {
        id: place

        height: Theme.barHeight
        width: parent.width

        RowLayout {
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin - (Theme.touchTarget - 16) / 2
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0

            IconButton {
                icon: "arrow-90deg-up"
                iconSize: 16
                interactable: String(picker.parentFolder) !== ""
                objectName: "parentFolder"
                text: qsTrId("ui-share-parent-folder")

                onClicked: picker.shown = picker.parentFolder
            }
            BodyText {
                Layout.fillWidth: true
                elide: Text.ElideRight
                font.weight: Font.Medium
                objectName: "folderName"
                text: decodeURIComponent(String(picker.shown).split("/").pop()) || "/"
                wrapMode: Text.NoWrap
            }
        }
        Divider {
            anchors.bottom: parent.bottom
        }
    }
    GridView {
        id: grid

        readonly property int columns: Math.max(3, Math.floor((width - leftMargin - rightMargin) / 128))
        // Below each picture, its name.
        readonly property int nameHeight: 24

        anchors.bottom: parent.bottom
        anchors.top: place.bottom
        boundsBehavior: Flickable.StopAtBounds
        bottomMargin: Theme.wideMargin
        cellHeight: cellWidth + nameHeight
        cellWidth: Math.floor((width - leftMargin - rightMargin) / columns)
        clip: true
        leftMargin: Theme.halfGap
        model: folders
        pixelAligned: true
        rightMargin: Theme.halfGap
        topMargin: Theme.halfGap
        width: parent.width

        delegate: Item {
            id: cell

            required property string fileName
            required property bool fileIsDir
            required property string filePath
            required property url fileUrl

            height: grid.cellHeight
            width: grid.cellWidth

            Pressable {
                id: tile

                Accessible.name: cell.fileName
                Accessible.role: Accessible.Button
                anchors.fill: parent
                anchors.margins: Theme.halfGap / 2
                objectName: cell.fileName

                onClicked: cell.fileIsDir ? picker.shown = cell.fileUrl : picker.answered(cell.fileUrl)

                Rectangle {
                    anchors.fill: parent
                    border.color: Theme.line
                    border.width: 1
                    color: tile.pressed ? Theme.pressed : Theme.card
                    radius: Theme.smallRadius
                    visible: cell.fileIsDir
                }
                Rectangle {
                    color: tile.pressed ? Theme.pressed : Theme.sunken
                    height: width
                    radius: Theme.smallRadius
                    visible: !cell.fileIsDir
                    width: parent.width

                    GalleryThumbnail {
                        id: thumbnail

                        active: !cell.fileIsDir
                        anchors.fill: parent
                        path: cell.filePath

                        Picture {
                            anchors.fill: parent
                            image: thumbnail.image
                            opacity: tile.pressed ? 0.7 : 1
                            visible: thumbnail.ready
                        }
                    }
                }
                CaptionText {
                    anchors.bottom: parent.bottom
                    color: Theme.text
                    elide: Text.ElideMiddle
                    height: grid.nameHeight - Theme.halfGap
                    horizontalAlignment: Text.AlignHCenter
                    objectName: "pictureName"
                    text: cell.fileName
                    verticalAlignment: Text.AlignVCenter
                    visible: !cell.fileIsDir
                    width: parent.width
                    wrapMode: Text.NoWrap
                }
                Column {
                    anchors.centerIn: parent
                    spacing: Theme.halfGap
                    visible: cell.fileIsDir
                    width: parent.width - 2 * Theme.gap

                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: Theme.accent
                        name: "folder2"
                        size: 28
                    }
                    CaptionText {
                        color: Theme.text
                        horizontalAlignment: Text.AlignHCenter
                        maximumLineCount: 2
                        text: cell.fileName
                        width: parent.width
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        Rectangle {
            color: Theme.softOutline
            height: grid.height * grid.visibleArea.heightRatio
            opacity: grid.moving ? 1 : 0.5
            parent: grid
            radius: 2
            visible: grid.contentHeight > grid.height + 1
            width: 3
            x: grid.width - 6
            y: grid.height * grid.visibleArea.yPosition
        }
    }
    EmptyState {
        anchors.verticalCenter: grid.verticalCenter
        icon: "images"
        message: qsTrId("ui-photo-gallery-empty-message")
        objectName: "noPictures"
        title: qsTrId("ui-photo-gallery-empty")
        visible: folders.status === FolderListModel.Ready && folders.count === 0
    }
}
