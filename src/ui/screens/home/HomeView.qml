import QtQuick
import QtQuick.Layouts
import Helvard.App
import Helvard.Toolkit
import Helvard.Screens

HomeViewBase {
    id: view

    versionPrompt: prompt

    StateAction { id: toCollection; stateType: StateType.Collection }
    StateAction { id: toContact; stateType: StateType.ContactZelvorState }
    StateAction { id: toSettings; stateType: StateType.Settings }

    Rectangle {
        anchors.fill: parent
        color: Theme.surface

        InputBlocker {}
    }
    Flickable {
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: sheet.y + menu.height
        flickableDirection: Flickable.VerticalFlick

        // The picture takes the room that the menu leaves.
        Image {
            id: hero

            fillMode: Image.PreserveAspectCrop
            height: Math.max(200, view.height - menu.height) + Theme.sheetRadius
            source: "qrc:/packaged/pictures/home.jpg"
            // Read at the size it is shown: a scaled-down texture of the whole photo costs its first frame dearly.
            sourceSize.width: width
            width: view.width
        }
        Card {
            height: Theme.touchTarget
            radius: height / 2
            width: wordmark.width + 2 * Theme.margin
            x: Theme.margin
            y: Theme.margin

            HeadingText {
                id: wordmark

                anchors.centerIn: parent
                color: Theme.accent
                font.letterSpacing: 3
                font.pixelSize: Theme.bodySize
                text: "HELVARD"
            }
        }
        GeneralDownloadIndicator {
            anchors.right: settings.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: settings.verticalCenter
        }
        IconButton {
            id: settings

            floating: true
            icon: "gear"
            objectName: "settingsButton"
            text: qsTrId("ui-home-settings")
            x: view.width - width - Theme.margin
            y: Theme.margin

            onClicked: toSettings.SetState()
        }
        Rectangle {
            id: sheet

            color: Theme.surface
            height: menu.height + radius
            radius: Theme.sheetRadius
            width: view.width
            y: hero.height - radius

            Column {
                id: menu

                bottomPadding: Theme.halfGap
                spacing: Theme.gap
                topPadding: view.tabletDevice ? 40 : Theme.wideMargin
                width: sheet.width - 2 * x
                x: view.tabletDevice ? 40 : Theme.margin

                TitleText {
                    text: qsTrId("ui-home-title")
                    width: parent.width
                }
                BodyText {
                    bottomPadding: Theme.gap
                    color: Theme.secondaryText
                    text: qsTrId(view.marine ? "ui-home-marine-header" : "ui-home-building-header")
                    width: parent.width
                }
                GridLayout {
                    columnSpacing: Theme.gap
                    columns: view.tabletDevice ? 2 : 1
                    rowSpacing: Theme.gap
                    width: parent.width

                    HomeEntry {
                        detail: qsTrId(view.marine ? "ui-home-marine-detail" : "ui-home-new-building-detail")
                        icon: view.marine ? "water" : "building"
                        main: true
                        objectName: view.marine ? "marineEntry" : "newBuildingEntry"
                        text: qsTrId(view.marine ? "ui-home-marine" : "ui-home-new-building")

                        onClicked: view.NewBuildingDesignPressed()
                    }
                    HomeEntry {
                        detail: qsTrId("ui-home-existing-building-detail")
                        icon: "arrow-repeat"
                        objectName: "existingBuildingEntry"
                        text: qsTrId("ui-home-existing-building")
                        visible: view.modernization && !view.marine

                        onClicked: view.ExistingBuildingDesignPressed()
                    }
                }
                Row {
                    id: shortcuts

                    spacing: Theme.gap
                    width: parent.width

                    ListRow {
                        icon: "bookmark"
                        objectName: "savedDesignsButton"
                        text: qsTrId("ui-home-saved-designs")
                        trailingIcon: ""
                        width: (shortcuts.width - shortcuts.spacing) / 2

                        onClicked: toCollection.SetState()
                    }
                    ListRow {
                        icon: "envelope"
                        objectName: "contactButton"
                        text: qsTrId("ui-home-contact")
                        trailingIcon: ""
                        width: (shortcuts.width - shortcuts.spacing) / 2

                        onClicked: toContact.SetState()
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter

                    TextButton {
                        objectName: "privacyButton"
                        text: qsTrId("ui-home-privacy")

                        onClicked: view.PrivacyPolicyPressed()
                    }
                    TextButton {
                        objectName: "legalButton"
                        text: qsTrId("ui-home-legal")

                        onClicked: view.LegalPressed()
                    }
                }
            }
        }
    }
    GenericConfirmationPrompt {
        id: prompt

        icon: "arrow-down-circle"
        message: qsTrId("ui-home-update-message")
        objectName: "versionPrompt"
        option1Text: qsTrId("ui-home-update")
        option2Text: qsTrId("ui-home-update-later")
        title: qsTrId("ui-home-update-title")

        onAnswered: option => { HidePrompt(); if (option === 1) view.UpdatePressed() }
    }
}
