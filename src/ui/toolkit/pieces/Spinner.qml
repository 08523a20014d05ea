import QtQuick
import Helvard.Toolkit

// Shows that work of unknown length is going on.
Row {
    id: spinner

    property color color: Theme.accent
    property real turn

    spacing: 6

    NumberAnimation on turn {
        duration: 1000
        from: 0
        loops: Animation.Infinite
        running: spinner.visible
        to: 2 * Math.PI
    }

    Repeater {
        model: 3

        Rectangle {
            required property int index

            color: spinner.color
            height: 8
            opacity: 0.6 + 0.4 * Math.sin(spinner.turn - index)
            radius: 4
            width: 8
        }
    }
}
