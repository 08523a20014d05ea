import QtQuick
import Helvard.Toolkit

Rectangle {
    color: Theme.line
    implicitHeight: 1
    width: parent ? parent.width : 0
}
