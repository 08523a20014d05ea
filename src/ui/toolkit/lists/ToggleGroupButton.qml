import QtQuick
import Helvard.Toolkit

ToggleGroupButtonBase {
    id: entry

    property alias detail: face.detail
    property alias icon: face.icon

    implicitHeight: face.implicitHeight
    width: parent ? parent.width : 0

    ListButtonFace {
        id: face

        button: entry
    }
}
