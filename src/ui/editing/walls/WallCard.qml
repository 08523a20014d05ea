import QtQuick
import QtQuick.Layouts
import Helvard.Toolkit

// A button of the wall picker: the car from above, its door at the bottom, with some of its walls picked out.
Pressable {
    id: card

    property alias text: label.text
    // The letters of those walls.
    property string walls

    component Wall: Rectangle {
        property bool chosen

        color: chosen ? Theme.accent : Theme.softOutline
        height: 5
        radius: 1.5
        width: 5
    }

    Accessible.name: text
    Accessible.role: Accessible.Button
    Layout.fillHeight: true
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    CardFace {
        control: card
    }
    Item {
        id: plan

        anchors.horizontalCenter: parent.horizontalCenter
        height: 72
        width: 64
        y: 20

        Rectangle { anchors.fill: parent; anchors.margins: 7; color: Theme.sunken }
        Wall { chosen: card.walls.includes("C"); width: plan.width - 14; x: 7 }
        Wall { chosen: card.walls.includes("D"); height: plan.height - 14; y: 7 }
        Wall { chosen: card.walls.includes("B"); height: plan.height - 14; x: plan.width - width; y: 7 }
        Wall { width: 10; x: 7; y: plan.height - height }
        Wall { width: 10; x: plan.width - 17; y: plan.height - height }
    }
    BodyText {
        id: label

        anchors.bottom: parent.bottom
        anchors.top: plan.bottom
        font.pixelSize: 14
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        verticalAlignment: Text.AlignVCenter
        width: card.width - 2 * x
        x: Theme.halfGap
    }
}
