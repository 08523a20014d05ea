import QtQuick
import Helvard.Toolkit

// Names the family of the design's COP, and leads to the others.
Item {
    id: field

    property string family

    signal clicked

    height: row.height + Theme.gap
    width: parent.width

    ListRow {
        id: row

        objectName: "familyButton"
        text: qsTrId("ui-editor-cop-family")
        value: field.family || qsTrId("ui-general-none")
        width: field.width - 2 * x
        x: Theme.margin

        onClicked: field.clicked()
    }
}
