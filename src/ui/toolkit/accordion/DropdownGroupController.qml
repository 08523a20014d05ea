import QtQuick
import Helvard.Toolkit

// An accordion in its own scroll list. Its children are DropdownExpanders and SimpleExpanderElements.
DropdownGroupControllerBase {
    default property alias content: list.content

    containerLayoutGroup: list.column
    scrollRect: list

    PanelList {
        id: list

        anchors.fill: parent
    }
}
