pragma ComponentBehavior: Bound
import QtQuick
import Helvard.Screens
import Helvard.Toolkit

// Fills its parent, which should be the whole screen.
ShareImagePromptBase {
    id: prompt

    active: false
    anchors.fill: parent
    animationTime: 0.3
    objectName: "sharePrompt"
    shareContentRoot: cards
    shareSheet: sheet

    shareImageCardTemplate: ShareImageCardButton {
        height: width + 40
        width: Math.floor((cards.width - (cards.columns - 1) * cards.spacing) / cards.columns)
    }

    Item {
        anchors.fill: parent
        visible: !sheet.active

        Scrim {
            opacity: prompt.risen

            onClicked: prompt.HideSharePrompt()
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            height: Math.min(bar.height + list.contentHeight, prompt.height - Theme.barHeight)
            width: Math.min(prompt.width, Theme.contentWidth)
            y: prompt.height - Math.round(height * prompt.risen)

            SheetSurface {}
            TopBar {
                id: bar

                color: "transparent"
                showBack: false
                title: qsTrId("ui-share-choose-pictures")

                IconButton {
                    icon: "x-lg"
                    objectName: "closeButton"
                    text: qsTrId("ui-toolkit-close")

                    onClicked: prompt.HideSharePrompt()
                }
            }
            VerticalList {
                id: list

                anchors.fill: parent
                anchors.topMargin: bar.height
                spacing: Theme.margin
                topPadding: 0

                Grid {
                    id: cards

                    columns: Theme.isTablet(prompt.width) ? 4 : 2
                    spacing: Theme.gap
                    width: parent.width
                }
                PrimaryButton {
                    icon: "box-arrow-up"
                    interactable: prompt.anySelected
                    objectName: "promptShareButton"
                    text: qsTrId("ui-share-share")
                    width: parent.width

                    onClicked: prompt.PromptSharePressed()
                }
            }
        }
    }
    ShareSheet {
        id: sheet
    }
}
