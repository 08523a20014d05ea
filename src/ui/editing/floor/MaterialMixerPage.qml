import QtQuick
import Helvard.Toolkit
import Helvard.Editing

// Fills its parent.
MaterialMixerPageBase {
    active: false
    anchors.fill: parent
    baseFinishes: basePicker
    frameFinishes: framePicker
    listFinishes: listPicker
    noSelectionSprite: "slash-circle"

    Component {
        id: swatch

        MixerFinishButton {}
    }
    PanelList {
        anchors.fill: parent

        CategorizedFinishContainer {
            id: basePicker

            categoryName: qsTrId("ui-floor-mixer-base")
            finishButtonTemplate: swatch
            objectName: "baseFinishes"
        }
        CategorizedFinishContainer {
            id: framePicker

            categoryName: qsTrId("ui-floor-mixer-frame")
            finishButtonTemplate: swatch
            objectName: "frameFinishes"
        }
        CategorizedFinishContainer {
            id: listPicker

            active: false
            categoryName: qsTrId("ui-floor-mixer-list")
            finishButtonTemplate: swatch
            objectName: "listFinishes"
        }
    }
}
