import QtQuick
import QtQuick.Layouts
import Helvard.Toolkit

// An entry of a menu: the car with one part marked, over that part's name.
Pressable {
    id: tile

    // Names the drawing.
    required property string part
    required property string text

    Accessible.name: text
    Accessible.role: Accessible.Button
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 104
    objectName: part + "Button"

    CardFace {
        control: tile
    }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.accent
        name: ":/packaged/drawings/menu-" + tile.part + ".svg"
        size: 56
        y: 12
    }
    BodyText {
        font.pixelSize: Theme.captionSize
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        text: tile.text
        width: tile.width - 2 * x
        wrapMode: Text.NoWrap
        x: Theme.halfGap
        y: 76
    }
}
