import QtQuick
import Helvard.Toolkit

SlidingLayoutChangerBase {
    id: changer

    default property alias content: column.data
    property alias spacing: column.spacing

    implicitHeight: column.height
    layoutGroup: column

    Column {
        id: column

        width: changer.width

        move: Transition {
            enabled: changer.sliding

            NumberAnimation {
                duration: 1000 / changer.animationDuration
                easing.type: Easing.OutQuint
                property: "y"
            }
        }
    }
}
