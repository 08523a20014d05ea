import QtQuick
import Helvard.Toolkit
import Helvard.Editing

WallExtraComponentContainerBase {
    id: container

    content: list.row
    implicitHeight: list.y + list.height
    objectName: "laminateLists"
    width: parent ? parent.width : 0

    buttonTemplate: ComponentButton {
        width: Theme.swatchSize + Theme.gap
    }

    PanelHeading {
        id: heading

        color: enabled ? Theme.secondaryText : Theme.disabledText
        text: container.headerText
    }
    HorizontalList {
        id: list

        y: heading.height
    }
}
