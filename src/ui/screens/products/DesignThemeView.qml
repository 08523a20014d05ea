pragma ComponentBehavior: Bound
import QtQuick
import Helvard.Toolkit
import Helvard.Screens

DesignThemeViewBase {
    id: view

    containerRoot: themes
    singleThemeRoot: grid
    topBar: page.topBar

    designButtonTemplate: DesignButton {
        width: grid.cellWidth
    }
    indiaThemeContainerTemplate: ThemeContainerIndia {}
    themeContainerTemplate: ThemeContainer {}

    StepPage {
        id: page

        heading: qsTrId("ui-products-theme-title")
        lead: qsTrId(view.offersPredesigns ? "ui-products-theme-description" : "ui-products-theme-blank-only")
        step: 2
        steps: 3

        onBack: view.BackButtonPressed()

        Column {
            id: themes

            spacing: Theme.gap
            width: parent.width
        }
        CardGrid {
            id: grid
        }
        CaptionText {
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("ui-products-or")
            visible: view.offersPredesigns && view.offersBlank
            width: parent.width
        }
        ListRow {
            detail: qsTrId("ui-products-blank-description")
            icon: "plus-square"
            objectName: "blankDesignButton"
            text: qsTrId("ui-products-blank")
            visible: view.offersBlank

            onClicked: view.OnBlankPressed()
        }
    }
}
