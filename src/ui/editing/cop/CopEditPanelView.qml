import QtQuick
import Helvard.Editing
import Helvard.Toolkit

CopEditPanelViewBase {
    id: view

    familyPrompt: prompt
    finishContainer: finishes.container
    objectName: "classicCopEditor"
    promptAnimationTime: Theme.calm / 1000
    topBar: frame.topBar
    variantButtonContainer: variants.row

    variantButtonTemplate: CopVariantButton {}

    EditPanelFrame {
        id: frame

        contentHeight: list.contentHeight
        title: qsTrId("ui-menu-cop")

        onBack: view.BackButtonPressed()

        PanelList {
            id: list

            anchors.fill: parent

            CopFamilyField {
                family: view.familyText

                onClicked: view.ShowComponentFamilySelector()
            }
            PanelHeading {
                text: qsTrId("ui-editor-cop-variant")
                visible: view.variantCount > 0
            }
            BodyText {
                bottomPadding: Theme.gap
                leftPadding: Theme.margin
                objectName: "singleVariant"
                text: view.variantText
                visible: view.variantCount === 1
                width: parent.width
            }
            HorizontalList {
                id: variants

                objectName: "options"
                visible: view.variantCount > 1
            }
            FinishRow {
                id: finishes

                objectName: "finishes"
            }
        }
    }
    CopFamilySheet {
        id: prompt

        onCancelPressed: view.HideComponentFamilySelector()
        onSelectPressed: view.FamilyConfirmed()
    }
}
