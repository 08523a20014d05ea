import QtQuick
import Helvard.Toolkit
import Helvard.Editing

// Chooses the panels of a wall that the next finish goes to.
ZelvorToggle {
    id: toggle

    readonly property var looks: ({
        "Undivided": ["", "ui-walls-undivided"],
        "All": ["x".repeat(panelCount), "ui-walls-panels-all"],
        "Left": ["xoo", "ui-walls-panel-left"],
        "Center": ["oxo", "ui-walls-panel-center"],
        "Right": ["oox", "ui-walls-panel-right"],
        "Sides": ["xox", "ui-walls-panels-sides"],
        "HomeliftLeft": ["xo", "ui-walls-panel-left"],
        "HomeliftRight": ["ox", "ui-walls-panel-right"]
    })
    // The name of a panel selection.
    property string option: "Undivided"
    property int panelCount

    active: option !== "Undivided"
    objectName: "panel" + option

    WallPanelFace {
        control: toggle
        panels: toggle.looks[toggle.option][0]
        phase: toggle.phase
        text: qsTrId(toggle.looks[toggle.option][1])
    }
}
