import QtQuick
import Helvard.Toolkit
import Helvard.Editing

CustomMaterialFinalizeViewBase {
    id: view

    objectName: "photoAdjustment"
    topBar: frame.topBar

    EditPanelFrame {
        id: frame

        contentHeight: list.contentHeight + bar.height
        title: qsTrId("ui-photo-adjust-title")

        onBack: view.BackButtonPressed()

        VerticalList {
            id: list

            anchors.fill: parent
            anchors.bottomMargin: bar.height
            bottomPadding: Theme.gap
            interactive: contentHeight > height
            spacing: 0
            topPadding: 0

            AdjustmentRow {
                from: 0.4
                sliderName: "brightnessSlider"
                text: qsTrId("ui-photo-brightness")
                to: 1.6
                value: 1

                onValueChanged: view.BrightnessChanged(value)
            }
            // It ends at 1, because the finish keeps no more contrast than the photo has.
            AdjustmentRow {
                sliderName: "contrastSlider"
                text: qsTrId("ui-photo-contrast")
                value: 1

                onValueChanged: view.ContrastChanged(value)
            }
            AdjustmentRow {
                from: -0.5
                sliderName: "offsetXSlider"
                text: qsTrId("ui-photo-offset-x")
                to: 0.5

                onValueChanged: view.OffsetXChanged(value)
            }
            AdjustmentRow {
                from: -0.5
                sliderName: "offsetYSlider"
                text: qsTrId("ui-photo-offset-y")
                to: 0.5

                onValueChanged: view.OffsetYChanged(value)
            }
            AdjustmentRow {
                from: 0.25
                sliderName: "repeatSlider"
                text: qsTrId("ui-photo-repeat")
                to: 4
                value: 1

                onValueChanged: view.RepeatChanged(value)
            }
        }
        BottomBar {
            id: bar

            anchors.bottom: parent.bottom

            PrimaryButton {
                objectName: "nextButton"
                text: qsTrId("ui-mobile-general-next")

                onClicked: view.NextPressed()
            }
        }
    }
}
