pragma ComponentBehavior: Bound
import QtQuick
import Helvard.Toolkit

FinishButtonBase {
    id: swatch

    Accessible.checked: isOn
    Accessible.name: label
    Accessible.role: Accessible.RadioButton
    implicitHeight: Theme.finishHeight
    implicitWidth: Theme.swatchSize + Theme.gap

    // A picker may hold hundreds, of which a dozen are seen.
    InViewLoader {
        anchors.fill: parent

        FinishFace {
            button: swatch
        }
    }
}
