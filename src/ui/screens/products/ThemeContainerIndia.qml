import QtQuick
import Helvard.Screens

ThemeContainerIndiaBase {
    id: container

    buttonTemplate: face.designTemplate
    designLayout: face.designs
    implicitHeight: face.height
    scrollTarget: container
    width: parent ? parent.width : 0

    ThemeCardFace { id: face; card: container }
}
