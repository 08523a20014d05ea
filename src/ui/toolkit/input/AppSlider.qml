import QtQuick
import QtQuick.Templates as T
import Helvard.Toolkit

// Qt's slider in the app's look. Give it an `Accessible.name`.
T.Slider {
    id: slider

    implicitHeight: Theme.touchTarget
    implicitWidth: 200
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: ProgressTrack {
        height: implicitHeight
        value: slider.visualPosition
        width: slider.availableWidth - slider.handle.width
        x: slider.leftPadding + slider.handle.width / 2
        y: (slider.height - height) / 2
    }
    handle: Rectangle {
        border.color: Theme.accent
        border.width: 2
        color: slider.pressed ? Theme.accent : Theme.card
        height: 24
        radius: 12
        width: 24
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: (slider.height - height) / 2
    }
}
