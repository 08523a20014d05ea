pragma ComponentBehavior: Bound
import QtQuick
import Helvard.Toolkit
import Helvard.Screens

CarShapeViewBase {
    id: view

    imageNotFoundSprite: "box"
    shapeRoot: shapes
    topBar: page.topBar
    typeRoot: types

    shapeButtonTemplate: CarShapeToggle {
        height: 176
        width: shapes.cellWidth
    }
    typeButtonTemplate: CarTypeToggle {
        width: types.cellWidth
    }

    StepPage {
        id: page

        heading: qsTrId("ui-products-shape-title")
        lead: qsTrId(view.canStart ? "ui-products-shape-description" : "ui-products-shape-none")
        step: 3
        steps: 3

        footer: PrimaryButton {
            interactable: view.canStart
            objectName: "startButton"
            text: qsTrId("ui-products-start")

            onClicked: view.StartPressed()
        }

        onBack: view.BackButtonPressed()

        SectionText {
            text: qsTrId("ui-products-car-shape")
        }
        CardGrid {
            id: shapes

            columns: 3
        }
        SectionText {
            text: qsTrId("ui-products-car-type")
            topPadding: Theme.margin
        }
        CardGrid {
            id: types

            columns: 3
        }
        PageEndDownloadIndicator {}
    }
}
