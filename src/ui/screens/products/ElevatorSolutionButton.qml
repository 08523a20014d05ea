import QtQuick
import Helvard.Toolkit
import Helvard.Screens

ElevatorSolutionButtonBase {
    id: entry

    implicitHeight: face.implicitHeight
    width: parent ? parent.width : 0

    ListButtonFace { id: face; button: entry; detail: entry.description }
}
