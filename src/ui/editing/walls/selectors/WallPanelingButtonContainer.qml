import QtQuick
import Helvard.Toolkit
import Helvard.Editing

WallPanelingButtonContainerBase {
    id: selector

    property real phase: expanded ? 1 : 0
    readonly property real tileWidth: Math.min(96, Math.floor((width - 3 * Theme.margin) / 5))

    implicitHeight: 68
    leftToggle: left
    middleToggle: middle
    objectName: "panelingSelector"
    rightToggle: right
    width: parent ? parent.width : 0

    Behavior on phase {
        enabled: selector.animating

        NumberAnimation {
            duration: Theme.calm
            easing.type: Easing.OutCubic

            onRunningChanged: if (!running) selector.OnAnimationEnd()
        }
    }

    Rectangle {
        id: options

        color: Theme.sunken
        height: 60
        radius: Theme.radius
        width: 2 * selector.tileWidth
        x: Theme.margin

        Pressable {
            id: whole

            height: parent.height
            objectName: "panelingOff"
            width: selector.tileWidth

            onClicked: selector.OnOptionPressed(true)

            WallPanelFace {
                control: whole
                panels: "o"
                phase: 1 - selector.phase
                text: qsTrId("ui-walls-undivided")
            }
        }
        Pressable {
            id: divided

            height: parent.height
            objectName: "panelingOn"
            width: selector.tileWidth
            x: width

            onClicked: selector.OnOptionPressed(false)

            WallPanelFace {
                control: divided
                panels: "o".repeat(selector.panelCount)
                phase: selector.phase
                text: qsTrId("ui-walls-divided")
            }
        }
    }
    CaptionText {
        anchors.left: options.right
        anchors.margins: Theme.margin
        anchors.right: parent.right
        anchors.verticalCenter: options.verticalCenter
        maximumLineCount: 3
        opacity: 1 - 2 * selector.phase
        text: qsTrId("ui-walls-paneling-hint")
        visible: opacity > 0
    }
    Row {
        enabled: selector.expanded
        opacity: selector.phase
        visible: opacity > 0
        x: options.x + options.width + Theme.margin * selector.phase

        WallPanelToggle { id: left; height: options.height; option: selector.panelOptions[0]; panelCount: selector.panelCount; width: selector.tileWidth }
        WallPanelToggle { id: middle; height: options.height; option: selector.panelOptions[1]; panelCount: selector.panelCount; width: selector.tileWidth }
        WallPanelToggle { id: right; height: options.height; option: selector.panelOptions[2]; panelCount: selector.panelCount; width: selector.tileWidth }
    }
}
