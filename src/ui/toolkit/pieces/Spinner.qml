pragma ComponentBehavior: Bound
import QtQuick
import Helvard.Toolkit

// Shows that work of unknown length is going on.
FrameByFrameAnimation {
    id: spinner

    property color color: Theme.accent

    frameCount: 15
    frameRate: 20
    implicitHeight: dots.height
    implicitWidth: dots.width

    Row {
        id: dots

        spacing: 6

        Repeater {
            model: 3

            Rectangle {
                required property int index

                color: spinner.color
                height: 8
                opacity: 0.6 + 0.4 * Math.sin(2 * Math.PI * spinner.frame / spinner.frameCount - index)
                radius: 4
                width: 8
            }
        }
    }
}
