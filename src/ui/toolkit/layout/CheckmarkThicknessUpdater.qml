import QtQuick
import Helvard.Toolkit

// A stroke whose thickness is given in density-independent pixels, which logical pixels are.
Rectangle {
    property real dpThickness: 2

    color: Theme.accent
    height: dpThickness
}
