import QtQuick
import Helvard.Toolkit

ShareImageCardButtonBase {
    id: button

    Accessible.checked: isSelected
    Accessible.name: description.text
    Accessible.role: Accessible.CheckBox
    implicitHeight: 232
    implicitWidth: 168

    CardFace {
        control: button
        phase: button.isSelected ? 1 : 0
    }
    Picture {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        height: button.height - y - 48
        image: button.image
        width: Math.min(button.width - 2 * y, button.legacyAspectRatio > 0 ? height * button.legacyAspectRatio : Infinity)
        y: Theme.gap

        Card {
            anchors.centerIn: parent
            height: 48
            radius: 24
            visible: button.specification
            width: 48

            Icon {
                anchors.centerIn: parent
                color: Theme.accent
                name: "card-list"
            }
        }
    }
    CaptionText {
        id: description

        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: mark.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: mark.verticalCenter
        color: Theme.text
        maximumLineCount: 2
        text: button.specification ? qsTrId("ui-mobile-share-card-specification-tip") : qsTrId("ui-mobile-share-card-hd-image-tip")
    }
    ChoiceMark {
        id: mark

        anchors.bottom: parent.bottom
        anchors.margins: 12
        anchors.right: parent.right
        phase: button.isSelected ? 1 : 0
        square: true
    }
}
