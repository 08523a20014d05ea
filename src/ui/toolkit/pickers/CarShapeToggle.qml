import QtQuick
import Helvard.Toolkit

CarShapeToggleBase {
    id: toggle

    imageTransitions: [face.drawings]
    implicitHeight: face.implicitHeight
    implicitWidth: face.implicitWidth

    DrawingCardFace {
        id: face

        button: toggle
    }
}
