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
            TextButton {
                id: ar

                Accessible.name: qsTrId("ui-ar-open")
                icon: "badge-ar"
                objectName: "arButton"
                text: qsTrId("ui-ar-open-short")

                onClicked: toAr.SetState()
            },
            TextButton {
                Accessible.name: qsTrId("ui-xr-leave-design")
                icon: "box-arrow-left"
                objectName: "leaveButton"
                text: qsTrId("ui-xr-leave-short")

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
