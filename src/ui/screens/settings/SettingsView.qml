import QtQuick
import Helvard.App
import Helvard.Screens
import Helvard.Toolkit

SettingsViewBase {
    id: view

    objectName: "settings"
    pressesToDeveloperMode: 7
    qualityAutodetect: autodetect
    topBar: page.topBar

    AppPage {
        id: page

        title: qsTrId("ui-home-settings")

        onBack: view.OnBackPressed()

        VerticalList {
            anchors.fill: parent

            MarketBanner { marine: view.marine }
            SectionText {
                text: qsTrId("ui-settings-profile")
                topPadding: Theme.margin
            }
            SettingRow {
                icon: view.marine ? "water" : "building"
                objectName: "modeButton"
                stateType: StateType.ModeSetting
                text: qsTrId("ui-settings-market")
                value: view.modeText
            }
            SettingRow {
                icon: "person"
                objectName: "roleButton"
                stateType: StateType.OnboardingRole
                text: qsTrId("ui-settings-role")
                value: view.roleText
            }
            SettingRow {
                icon: "geo-alt"
                interactable: !view.marine
                objectName: "locationButton"
                stateType: StateType.OnboardingRegion
                text: qsTrId("ui-settings-location")
                trailingIcon: view.marine ? "" : "chevron-right"
                value: view.locationText
            }
            SectionText {
                text: qsTrId("ui-settings-app")
                topPadding: Theme.margin
            }
            SettingRow {
                icon: "translate"
                interactable: !view.marine
                objectName: "languageButton"
                stateType: StateType.OnboardingLanguage
                text: qsTrId("ui-settings-language")
                trailingIcon: view.marine ? "lock" : "chevron-right"
                value: view.languageText
            }
            SettingRow {
                icon: "display"
                objectName: "graphicsButton"
                stateType: StateType.GraphicsSettings
                text: qsTrId("ui-settings-graphics")
                value: view.graphicsText
                visible: view.graphicsOffered
            }
            Pressable {
                Accessible.name: view.versionText
                Accessible.role: Accessible.StaticText
                height: Theme.barHeight
                objectName: "versionLabel"
                width: parent.width

                onClicked: view.OnDeveloperModePress()

                CaptionText {
                    anchors.centerIn: parent
                    horizontalAlignment: Text.AlignHCenter
                    text: view.versionText
                }
            }
            // For developers, and so in English only.
            Column {
                objectName: "techOptionsPanel"
                spacing: Theme.gap
                visible: view.developerMode
                width: parent.width

                SectionText { text: "Developer" }
                ListRow {
                    detail: "Takes effect on leaving"
                    icon: "hdd-network"
                    objectName: "changeApiButton"
                    text: "Back end"
                    trailingIcon: "arrow-repeat"
                    value: view.chosenApiMode

                    onClicked: view.ChangeAPI()
                }
                ListRow {
                    icon: "speedometer2"
                    objectName: "autodetectButton"
                    text: "Measure the graphics quality"

                    onClicked: autodetect.ShowAutodetectPrompt()
                }
                ListRow {
                    icon: "journal-text"
                    objectName: "logsButton"
                    text: "Logs"

                    onClicked: view.ShowLogViewer()
                }
                ListRow {
                    icon: "eraser"
                    objectName: "clearCacheButton"
                    text: "Clear the content cache"
                    trailingIcon: ""

                    onClicked: view.ClearAssetCache()
                }
                ListRow {
                    detail: "Deletes designs, photo finishes and settings at once"
                    icon: "trash"
                    objectName: "resetButton"
                    text: "Reset all user data"
                    trailingIcon: ""

                    onClicked: view.ResetUserData()
                }
            }
        }
    }
    QualityAutodetectContainer { id: autodetect }
}
