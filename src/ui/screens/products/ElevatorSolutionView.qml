import QtQuick
import Helvard.Toolkit
import Helvard.Screens

ElevatorSolutionViewBase {
    id: view

    familyRoot: page.column
    topBar: page.topBar

    familyTemplate: ProductFamilyContainer {}

    StepPage {
        id: page

        heading: qsTrId("ui-products-solution-title")
        lead: qsTrId("ui-products-solution-description")
        step: 1
        steps: 3

        onBack: view.BackButtonPressed()

        EmptyState {
            icon: "building"
            message: qsTrId("ui-products-none-message")
            title: qsTrId("ui-products-none")
            topPadding: 48
            visible: view.empty
        }
    }
}
