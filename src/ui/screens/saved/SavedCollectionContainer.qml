import QtQuick
import Helvard.Screens
import Helvard.Toolkit

SavedCollectionContainerBase {
    id: collection

    implicitHeight: column.height
    layout: cards
    width: parent ? parent.width : 0

    Column {
        id: column

        spacing: 12
        width: collection.width

        Divider {}
        HeadingText {
            maximumLineCount: 2
            text: collection.collectionName
            visible: text !== ""
            width: parent.width
        }
        Flow {
            id: cards

            spacing: 12
            width: parent.width
        }
    }
}
