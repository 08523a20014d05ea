import QtQuick
import Helvard.Toolkit

SimpleExpanderElementBase {
    implicitHeight: childrenRect.height
    width: parent ? parent.width : 0
}
