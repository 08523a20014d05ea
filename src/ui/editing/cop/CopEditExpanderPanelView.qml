import QtQuick
import Helvard.Editing
import Helvard.Toolkit

CopEditExpanderPanelViewBase {
    id: view

    copFamilySelectionCard: card
    emergencyContainer: emergency
    emergencySwitch: emergencyToggle
    expanderController: accordion
    finishContainerRoot: finishRows
    objectName: "copEditor"
    topBar: frame.topBar
    variantButtonContainer: variants.row

    finishContainerTemplate: CategorizedFinishContainer {}
    variantButtonTemplate: ComponentButton {}

    EditPanelFrame {
        id: frame

        readonly property real sectionsHeight: variantSection.height + finishSection.height + (emergency.active ? emergency.height : 0)

        contentHeight: family.height + (view.variantCount > 0 ? sectionsHeight : 0) + Theme.gap
        title: qsTrId("ui-menu-cop")

        onBack: view.BackButtonPressed()

        CopFamilyField {
            id: family

            family: view.familyText

            onClicked: view.OnCopFamilyChangePressed()
        }
        DropdownGroupController {
            id: accordion

            active: view.variantCount > 0
            allowClosing: true
            anchors.fill: parent
            anchors.topMargin: family.height

            DropdownExpander {
                id: variantSection

                objectName: "variantSection"
                titleText: qsTrId("ui-editor-cop-variant")
                valueText: view.variantText

                HorizontalList {
                    id: variants

                    objectName: "options"
                }
            }
            DropdownExpander {
                id: finishSection

                objectName: "finishSection"
                titleText: qsTrId("ui-editor-finish")
                valueText: view.finishText

                Column {
                    id: finishRows

                    objectName: "finishes"
                    width: parent.width
                }
            }
            SimpleExpanderElement {
                id: emergency

                implicitHeight: Theme.barHeight

                Divider {}
                BodyText {
                    anchors.verticalCenter: parent.verticalCenter
                    font.weight: Font.DemiBold
                    maximumLineCount: 2
                    text: emergencyToggle.text
                    width: emergencyToggle.x - x
                    x: Theme.margin
                }
                GenericToggleButton {
                    id: emergencyToggle

                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    objectName: "emergencySwitch"
                    text: qsTrId("ui-editor-emergency-communications")

                    onToggled: isOn => view.OnEmergencyOptionPressed(isOn)
                }
            }
        }
    }
    CopFamilySelectionCard {
        id: card

        objectName: "familyCard"
    }
}
