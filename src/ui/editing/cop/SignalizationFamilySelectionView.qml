import QtQuick
import Helvard.Editing
import Helvard.Toolkit

SignalizationFamilySelectionViewBase {
    id: view

    contentContainer: families
    objectName: "familyList"
    topBar: page.topBar

    AppPage {
        id: page

        title: qsTrId("ui-editor-choose-cop-family")

        onBack: view.Cancel()

        PanelList {
            height: buttons.y
            width: parent.width

            CopFamilyCategoryContainer {
                id: families
            }
        }
        CopFamilyButtons {
            id: buttons

            anchors.bottom: parent.bottom

            onCancel: view.Cancel()
            onSelect: view.Select()
        }
    }
}
