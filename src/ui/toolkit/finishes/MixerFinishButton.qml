pragma ComponentBehavior: Bound
import QtQuick
import Helvard.Toolkit

MixerFinishButtonBase {
    id: swatch

    Accessible.checked: isOn
    Accessible.name: label
    Accessible.role: Accessible.RadioButton
    implicitHeight: Theme.finishHeight
    implicitWidth: Theme.swatchSize + Theme.gap

    InViewLoader {
        anchors.fill: parent

        FinishFace {
            button: swatch
        }
    }
}
