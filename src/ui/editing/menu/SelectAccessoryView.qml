import QtQuick
import QtQuick.Layouts
import Helvard.App
import Helvard.Editing
import Helvard.Toolkit

SelectAccessoryViewBase {
    id: view

    handrailsButton: handrails
    mediaScreenButton: screens
    mirrorsButton: mirrors
    objectName: "accessoryMenu"
    skirtingsButton: skirting
    topBar: frame.topBar

    EditPanelFrame {
        id: frame

        contentHeight: list.contentHeight
        title: qsTrId("ui-menu-accessories")

        onBack: view.BackButtonPressed()

        VerticalList {
            id: list

            anchors.fill: parent
            bottomPadding: Theme.margin
            sideMargin: Theme.margin
            topPadding: 0

            GridLayout {
                columnSpacing: Theme.gap
                columns: Theme.isTablet(view.width) ? 4 : 2
                rowSpacing: Theme.gap
                width: parent.width

                StateTile { id: handrails; part: "handrails"; target: StateType.EditHandrail; text: qsTrId("ui-menu-handrails") }
                StateTile { id: mirrors; part: "mirrors"; target: StateType.EditMirrors; text: qsTrId("ui-menu-mirrors") }
                StateTile { id: skirting; part: "skirting"; target: StateType.EditSkirting; text: qsTrId("ui-menu-skirting") }
                StateTile { id: screens; part: "screens"; target: StateType.EditMediaScreen; text: qsTrId("ui-menu-screens") }
            }
            CaptionText {
                text: qsTrId("ui-menu-no-accessories")
                visible: !handrails.active && !mirrors.active && !skirting.active && !screens.active
                width: parent.width
            }
        }
    }
}
