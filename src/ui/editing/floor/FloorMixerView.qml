import QtQuick
import Helvard.Toolkit
import Helvard.Editing

FloorMixerViewBase {
    id: view

    objectName: "floorMixer"
    pvcPage: pvcPickers
    pvcTab: pvc
    stonePage: stonePickers
    stoneTab: stone
    topBar: frame.topBar

    EditPanelFrame {
        id: frame

        title: qsTrId("ui-floor-mixer-title")

        actions: TextButton {
            icon: "check2"
            objectName: "saveButton"
            text: qsTrId("ui-mobile-general-save")
            visible: view.hasMix

            onClicked: view.SavePressed()
        }

        onBack: view.BackButtonPressed()

        TabRow {
            id: tabs

            visible: view.hasMix

            MaterialTypeTab {
                id: pvc

                objectName: "pvcTab"
            }
            MaterialTypeTab {
                id: stone

                objectName: "stoneTab"
            }
        }
        Item {
            anchors.fill: parent
            anchors.topMargin: tabs.height + Theme.halfGap
            visible: view.hasMix

            MaterialMixerPage {
                id: pvcPickers
            }
            MaterialMixerPage {
                id: stonePickers
            }
        }
        EmptyState {
            icon: "bounding-box"
            message: qsTrId("ui-floor-mixer-empty")
            topPadding: Theme.wideMargin
            visible: !view.hasMix
        }
    }
}
