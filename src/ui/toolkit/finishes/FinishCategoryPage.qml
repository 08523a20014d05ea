import QtQuick
import Helvard.Toolkit

// Fills its parent.
FinishCategoryPageBase {
    id: page

    anchors.fill: parent
    contentContainer: list.column
    scroller: list

    finishContainer: CategorizedFinishContainer {}

    PanelList {
        id: list

        anchors.fill: parent

        onDragEnded: page.OnEndDrag()
        onDragStarted: page.OnBeginDrag()
    }
}
