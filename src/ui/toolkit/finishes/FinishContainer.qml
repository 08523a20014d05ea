import QtQuick
import Helvard.Toolkit

// It brings its own side margins, so give it the full width of the panel.
FinishContainerBase {
    id: container

    content: list.row
    implicitHeight: list.height
    scrollRect: list
    width: parent ? parent.width : 0

    finishButtonTemplate: FinishButton {}

    HorizontalList {
        id: list

        height: Theme.finishHeight
    }
}
