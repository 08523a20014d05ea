pragma ComponentBehavior: Bound
import QtQuick
import Helvard.Screens
import Helvard.Toolkit

// For developers, and so in English only.
LogViewBase {
    id: view

    logEntryRoot: files.column
    logLineContainer: lines
    objectName: "logViewer"
    topBar: page.topBar

    logEntryButtonTemplate: ZelvorTextButton {
        icon: "file-earmark-text"
        objectName: "logEntry"
        width: files.column.width
    }

    AppPage {
        id: page

        title: view.shownFile || "Logs"

        onBack: view.OnBackPressed()

        VerticalList {
            id: files

            anchors.fill: parent
            visible: view.shownFile === ""
        }
        EmptyState {
            anchors.verticalCenter: parent.verticalCenter
            icon: "journal-text"
            title: "No log files"
            visible: !view.hasEntries
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.text
            objectName: "logLineOverlay"
            visible: view.shownFile !== ""

            ListView {
                id: lines

                anchors.fill: parent
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                // A current row would be kept alive, and would pull the list back to itself.
                currentIndex: -1
                model: view.currentLines

                delegate: Rectangle {
                    id: row

                    required property string text
                    required property color tint

                    color: tint
                    height: label.height
                    objectName: "logLine"
                    width: lines.width

                    BodyText {
                        id: label

                        bottomPadding: Theme.halfGap
                        color: Theme.inverseText
                        font.pixelSize: Theme.smallSize
                        padding: Theme.gap
                        text: row.text
                        topPadding: Theme.halfGap
                        width: row.width
                    }
                }
            }
        }
    }
}
