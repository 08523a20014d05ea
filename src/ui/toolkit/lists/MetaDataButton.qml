import QtQuick
import Helvard.Toolkit

MetaDataButtonBase {
    id: entry

    implicitHeight: face.implicitHeight
    width: parent ? parent.width : 0

    ListButtonFace {
        id: face

        button: entry
    }
}
