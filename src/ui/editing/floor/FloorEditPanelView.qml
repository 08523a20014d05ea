import QtQuick
import Helvard.Toolkit
import Helvard.Editing

FloorEditPanelViewBase {
    id: view

    categoryRoot: tabs.pageRoot
    customMaterialArExitPrompt: arExitPrompt
    finishRemovalPrompt: removalPrompt
    materialTabRoot: tabs.tabRoot
    objectName: "floorEditor"
    topBar: frame.topBar

    categoryPageTemplate: FinishCategoryPage {}
    customPageTemplate: CustomFinishCategoryPage {}
    // The template is made in a context of its own, so it cannot be bound to this file.
    // qmllint disable unqualified
    footerMixingButtonTemplate: Item {
        id: footer

        height: mix.height + Theme.margin
        width: parent ? parent.width : 0

        SecondaryButton {
            id: mix

            anchors.centerIn: footer
            icon: "bounding-box"
            objectName: "footerMixerButton"
            text: qsTrId("ui-floor-open-mixer")
            width: Math.min(implicitWidth, footer.width - 2 * Theme.margin)

            onClicked: view.OpenMixer()
        }
    }
    // qmllint enable unqualified
    materialTabTemplate: MaterialTypeTab {}

    EditPanelFrame {
        id: frame

        title: qsTrId("ui-menu-floor")

        onBack: view.BackButtonPressed()

        MaterialTabs {
            id: tabs

            anchors.fill: parent
        }
    }
    FinishRemovalPrompt {
        id: removalPrompt
    }
    ArExitPrompt {
        id: arExitPrompt
    }
}
