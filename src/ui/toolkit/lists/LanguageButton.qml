import QtQuick
import Helvard.Toolkit

LanguageButtonBase {
    id: entry

    implicitHeight: face.implicitHeight
    width: parent ? parent.width : 0

    ListButtonFace {
        id: face

        button: entry
    }
}
