import QtQuick
import Helvard.Toolkit

// A white surface with a hairline. For one that can be pressed or chosen, put a CardFace into the control.
Rectangle {
    border.color: Theme.line
    color: Theme.card
    radius: Theme.radius
}
