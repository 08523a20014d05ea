import QtQuick
import Helvard.Toolkit
import Helvard.Screens

ProductFamilyContainerBase {
    id: family

    buttonContainer: column
    implicitHeight: column.height
    width: parent ? parent.width : 0

    buttonTemplate: ProductButton {}

    Column {
        id: column

        spacing: Theme.gap
        topPadding: Theme.margin
        width: family.width

        SectionText {
            text: family.titleText
            width: column.width
        }
        CaptionText {
            bottomPadding: Theme.halfGap
            text: family.description
            visible: text !== ""
            width: column.width
        }
    }
}
