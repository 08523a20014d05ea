import QtQuick
import Helvard.Toolkit

// Details and hints.
BodyText {
    color: Theme.secondaryText
    font.pixelSize: Theme.captionSize
}
