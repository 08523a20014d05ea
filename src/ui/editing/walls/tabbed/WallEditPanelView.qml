import QtQuick
import Helvard.Toolkit
import Helvard.Editing

WallEditPanelViewBase {
    id: view

    categoryRoot: tabs.pageRoot
    customMaterialArExitPrompt: arExitPrompt
    finishRemovalPrompt: removalPrompt
    materialTabRoot: tabs.tabRoot
    mirrorSelectionView: mirrors
    panelingView: paneling
    topBar: frame.topBar

    // A deco package marks a finish without picking it, so a marked one has to take a press.
    categoryPageTemplate: FinishCategoryPage {
        finishContainer: CategorizedFinishContainer {
            finishButtonTemplate: FinishButton {
                ignoreRepress: false
            }
        }
    }
    customPageTemplate: CustomFinishCategoryPage {}
    materialTabTemplate: MaterialTypeTab {}
    wallListContainerTemplate: WallExtraComponentContainer {}

    EditPanelFrame {
        id: frame

        objectName: "wallEditor"
        title: view.header

        onBack: view.BackButtonPressed()

        WallPanelingButtonContainer {
            id: paneling
        }
        DecoPanelingButtonContainer {
            id: mirrors
        }
        MaterialTabs {
            id: tabs

            anchors.fill: parent
            anchors.topMargin: paneling.active ? paneling.height : mirrors.active ? mirrors.height : 0
        }
    }
    FinishRemovalPrompt {
        id: removalPrompt
    }
    ArExitPrompt {
        id: arExitPrompt
    }
}
