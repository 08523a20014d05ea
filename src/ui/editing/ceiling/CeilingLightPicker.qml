import QtQuick
import Helvard.Editing
import Helvard.Toolkit

CeilingLightPickerBase {
    content: lights
    implicitHeight: lights.y + lights.height
    implicitWidth: lights.x + lights.width + Theme.margin
    ledColors: ({
            "LED_WARM": "#FFD9A3",
            "LED_NEUTRAL": "#FFF6E5",
            "LED_COOL": "#DCEBFF"
        })

    ledTemplate: CeilingLightToggle {}

    PanelHeading {
        id: heading

        text: qsTrId("ui-editor-light")
    }
    Column {
        id: lights

        x: Theme.margin - Theme.halfGap
        y: heading.height
    }
}
