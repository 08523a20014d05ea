import QtQuick
import Helvard.Toolkit

// A line icon by its Bootstrap Icons name, or an SVG drawing of our own by its ":/" path.
IconBase {
    property int size: Theme.iconSize

    color: Theme.text
    implicitHeight: size
    implicitWidth: size
}
