import QtQuick
import Helvard.Editing

CopFamilySelectionCardBase {
    id: card

    anchors.fill: parent
    curve.type: Easing.OutCubic
    sheet: families

    CopFamilySheet {
        id: families

        onCancelPressed: card.OnCancelPressed()
        onSelectPressed: card.OnSelectPressed()
    }
}
