import QtQuick
import Helvard.Toolkit

MaterialTypeTabBase {
    id: tab

    Accessible.name: tabText
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected
    implicitHeight: Theme.touchTarget
    implicitWidth: Math.min(200, Math.ceil(caption.implicitWidth) + 2 * caption.x)
    opacity: available ? 1 : Theme.disabledOpacity
    selectedColor: "transparent"
    selectedTextColor: Theme.accent
    unselectedColor: "transparent"
    unselectedTextColor: Theme.secondaryText

    Rectangle {
        anchors.fill: parent
        color: tab.pressed ? Theme.pressed : tab.selected ? tab.selectedColor : tab.unselectedColor
        radius: Theme.smallRadius
    }
    BodyText {
        id: caption

        anchors.verticalCenter: parent.verticalCenter
        color: tab.selected ? tab.selectedTextColor : tab.unselectedTextColor
        font.pixelSize: 14
        font.weight: Font.DemiBold
        text: tab.tabText
        width: tab.width - 2 * x
        wrapMode: Text.NoWrap
        x: 12
    }
    Rectangle {
        anchors.bottom: parent.bottom
        color: Theme.accent
        height: 2
        visible: tab.selected
        width: caption.width
        x: caption.x
    }
}
