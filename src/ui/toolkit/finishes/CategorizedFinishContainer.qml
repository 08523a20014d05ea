// Qt 6.4 cannot load components that are bound to their file.
// qmllint disable unqualified
import QtQuick
import Helvard.Toolkit

// It brings its own side margins, so give it the full width of the panel.
CategorizedFinishContainerBase {
    id: container

    content: list.row
    implicitHeight: list.y + list.height
    scrollRect: list
    width: parent ? parent.width : 0

    finishButtonTemplate: FinishButton {}

    Item {
        id: header

        height: container.mixerShown ? Theme.touchTarget : container.categoryName !== "" ? 28 : 0
        width: container.width

        SectionText {
            anchors.verticalCenter: parent.verticalCenter
            color: enabled ? Theme.secondaryText : Theme.disabledText
            text: container.categoryName
            width: header.width - 2 * x - mixer.width
            wrapMode: Text.NoWrap
            x: Theme.margin
        }
        Loader {
            id: mixer

            active: container.mixerShown
            anchors.right: parent.right
            anchors.rightMargin: Theme.halfGap

            sourceComponent: TextButton {
                icon: "bounding-box"
                objectName: "mixerButton"
                text: qsTrId("ui-mobile-mix-floor-colors")

                onClicked: container.mixerPressed()
            }
        }
    }
    HorizontalList {
        id: list

        height: Theme.finishHeight
        y: header.height
    }
}
