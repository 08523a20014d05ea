import QtQuick
import Helvard.App
import Helvard.Scene
import Helvard.Screens
import Helvard.Toolkit

VREntryViewBase {
    id: view

    arButton: ar
    objectName: "vrEntryView"
    savingPrompt: prompt
    topBar: page.topBar

    StateAction {
        id: toDesign

        stateType: StateType.Design
    }
    ArStateAction {
        id: toAr

        stateType: StateType.ArModeSelect
    }
    AppPage {
        id: page

        title: view.headerText

        actions: [
            IconButton {
                id: ar

                icon: "badge-ar"
                objectName: "arButton"
                text: qsTrId("ui-ar-open")

                onClicked: toAr.SetState()
            },
            IconButton {
                icon: "box-arrow-left"
                objectName: "leaveButton"
                text: qsTrId("ui-xr-leave-design")

                onClicked: view.ShowSavingPrompt()
            }
        ]
        footer: PrimaryButton {
            objectName: "startButton"
            text: qsTrId("ui-vr-start")

            onClicked: view.StartButtonPress()
        }

        onBack: toDesign.SetState()

        VerticalList {
            anchors.fill: parent
            spacing: Theme.margin

            InstructionPicture {
                icon: "headset-vr"
            }
            TitleText {
                text: qsTrId("ui-vr-title")
                topPadding: Theme.gap
                width: parent.width
            }
            InstructionStep {
                icon: "phone-landscape"
                text: qsTrId("ui-vr-step-insert")
            }
            InstructionStep {
                icon: "eye"
                text: qsTrId("ui-vr-step-look")
            }
            InstructionStep {
                icon: "hand-index"
                text: qsTrId("ui-vr-step-walk")
            }
        }
    }
    LeaveDesignViewPrompt {
        id: prompt

        offersProduct: false
    }
}
