import QtQuick
import Helvard.Toolkit
import Helvard.Editing

WallEditDropdownPanelViewBase {
    id: view

    accordion: finishes
    decoPackageButtonContainer: decoPackages
    finishRemovalPrompt: removalPrompt
    panelingButtonContainer: paneling
    topBar: frame.topBar

    extraChoices: WallExtraChoices {
        extraFinishContainerTemplate: CategorizedFinishContainer {
            objectName: "frameFinishes"
        }
        extraWallComponentContainerTemplate: WallExtraComponentContainer {}
    }

    EditPanelFrame {
        id: frame

        objectName: "wallEditor"
        title: view.titleText

        onBack: view.BackButtonPressed()

        WallFinishAccordion {
            id: finishes

            anchors.bottom: extraFeatures.top
            anchors.top: parent.top
            width: parent.width

            onImportPressed: view.OnCustomImportPressed()
        }
        Item {
            id: extraFeatures

            anchors.bottom: parent.bottom
            height: paneling.active ? paneling.y + paneling.height : decoPackages.active ? decoPackages.y + decoPackages.height : 0
            visible: height > 0
            width: parent.width

            Divider {}
            WallPanelingButtonContainer {
                id: paneling

                y: Theme.gap
            }
            DecoPanelingButtonContainer {
                id: decoPackages

                y: Theme.gap
            }
        }
    }
    FinishRemovalPrompt {
        id: removalPrompt
    }
}
