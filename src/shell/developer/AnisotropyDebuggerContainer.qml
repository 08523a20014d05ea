pragma ComponentBehavior: Bound
import QtQuick
import Helvard.Shell
import Helvard.Toolkit

// Slides in from its parent's right edge, where its handle always shows. Its children stand below its own controls.
AnisotropyDebuggerContainerBase {
    id: panel

    default property alias content: extras.data

    adjustmentExtents: Qt.vector2d(0.8, 0.95)
    dynamicToggle: dynamic
    effectToggle: effect
    height: Math.min(list.contentHeight, parent.height - y - Theme.gap)
    objectName: "anisotropyPanel"
    samplesSlider: samples
    slideCurve.type: Easing.InOutQuad
    strengthSlider: strength
    width: 300
    x: parent.width - Math.round(slide * (width + Theme.gap))
    y: Math.round(parent.height * 0.3)

    // The panel's own parts must not go to `content`.
    data: [
        IconButton {
            floating: true
            icon: panel.slide > 0.5 ? "chevron-right" : "tools"
            objectName: "handle"
            text: "Developer tools"
            x: -width - Theme.halfGap
            y: 112

            onClicked: panel.ToggleVisibility()
        },
        Card {
            anchors.fill: parent
            color: Theme.surface
            visible: panel.slide > 0

            InputBlocker {}
            VerticalList {
                id: list

                anchors.fill: parent
                bottomPadding: Theme.margin
                spacing: 0

                CheckRow {
                    id: effect

                    objectName: "effectToggle"
                    text: "Anisotropy"
                }
                Column {
                    enabled: effect.isOn
                    opacity: enabled ? 1 : 0.5
                    width: parent.width

                    CheckRow {
                        id: dynamic

                        objectName: "dynamicToggle"
                        text: "Follow the frame rate"
                    }
                    CaptionText { text: "Samples: " + samples.value }
                    AppSlider {
                        id: samples

                        Accessible.name: "Samples"
                        from: 1
                        objectName: "samplesSlider"
                        stepSize: 1
                        to: 64
                        width: parent.width

                        onMoved: panel.SetSamples(value)
                    }
                    Row {
                        Repeater {
                            model: ["Low", "Med", "High", "Very high"]

                            TextButton {
                                required property int index
                                required property string modelData

                                text: modelData

                                onClicked: panel.ApplySamplesPreset(index)
                            }
                        }
                    }
                    CaptionText { text: "Strength: " + strength.value.toFixed(2) }
                    AppSlider {
                        id: strength

                        Accessible.name: "Strength"
                        objectName: "strengthSlider"
                        width: parent.width

                        onMoved: panel.SetStrength(value)
                    }
                    Row {
                        Repeater {
                            model: [0.25, 0.5, 1]

                            TextButton {
                                required property real modelData

                                text: modelData.toFixed(2)

                                onClicked: panel.SetStrength(modelData)
                            }
                        }
                    }
                }
                Column {
                    id: extras

                    spacing: Theme.halfGap
                    width: parent.width
                }
            }
        }
    ]
}
