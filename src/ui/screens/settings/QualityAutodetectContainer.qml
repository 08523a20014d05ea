import QtQuick
import Helvard.Screens
import Helvard.Toolkit

// Fills its parent, which should be the whole screen. For developers, and so in English only.
QualityAutodetectContainerBase {
    id: container

    anchors.fill: parent
    loadingPanel: loading
    resultsPrompt: results
    startPrompt: start

    GenericConfirmationPrompt {
        id: start

        icon: "speedometer2"
        message: "A test scene is drawn at each of five levels, for this long:"
        objectName: "startPrompt"
        option1Text: "Start"
        option2Text: "Cancel"
        title: "Measure the graphics quality"

        BodyText {
            font.weight: Font.Medium
            text: container.sliderText
        }
        AppSlider {
            Accessible.name: "Seconds for each level"
            from: 0.5
            objectName: "detectionSlider"
            stepSize: 0.25
            to: 5
            value: container.detectionTime
            width: parent.width

            onMoved: container.OnDetectionSliderChange(value)
        }
    }
    BasicZelvorLoadingOverlay {
        id: loading

        objectName: "loadingPanel"
    }
    GenericConfirmationPrompt {
        id: results

        icon: "speedometer2"
        message: container.resultText
        objectName: "resultsPrompt"
        option1Text: "OK"
    }
}
