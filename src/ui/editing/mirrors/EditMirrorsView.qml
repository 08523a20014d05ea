import QtQuick
import Helvard.Editing
import Helvard.Toolkit

EditMirrorsViewBase {
    id: view

    buttonContainer: types.row
    mirrorToggle: toggle
    objectName: "mirrorPanel"
    topBar: frame.topBar

    mirrorButtonTemplate: ComponentButton {
        width: 112
    }

    EditPanelFrame {
        id: frame

        contentHeight: list.contentHeight
        title: qsTrId("ui-menu-mirrors")

        actions: GenericToggleButton {
            id: toggle

            Accessible.name: frame.title
            objectName: "mirrorToggle"

            onToggled: view.OnMirrorToggle()
        }

        onBack: view.BackButtonPressed()

        PanelList {
            id: list

            anchors.fill: parent

            HorizontalList {
                id: types

                enabled: toggle.isOn
            }
            CaptionText {
                bottomPadding: Theme.gap
                leftPadding: Theme.margin
                rightPadding: Theme.margin
                text: toggle.interactable ? qsTrId("ui-mirror-back-wall") : qsTrId("ui-mirror-none")
                width: parent.width
            }
        }
    }
}
