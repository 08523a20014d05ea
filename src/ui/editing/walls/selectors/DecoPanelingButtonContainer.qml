import QtQuick
import Helvard.Toolkit
import Helvard.Editing

DecoPanelingButtonContainerBase {
    id: selector

    clip: phase > 0 && phase < 1
    implicitHeight: Math.round(closedView.height + phase * (list.height - closedView.height)) + Theme.gap
    mirrorButtonContainer: list.row
    objectName: "decoSelector"
    width: parent ? parent.width : 0

    // A press on the current package closes the list too.
    decoMirrorButtonTemplate: DecoMirrorButton {
        ignoreRepress: false
        width: 88
    }

    Pressable {
        id: closedView

        Accessible.name: qsTrId("ui-walls-decoration") + ": " + selector.selectedTypeText
        Accessible.role: Accessible.Button
        enabled: selector.phase === 0
        height: 56
        objectName: "currentDecoPackage"
        opacity: 1 - selector.phase
        visible: opacity > 0
        width: parent.width - 2 * x
        x: Theme.margin

        onClicked: selector.OpenPanel()

        CardFace {
            control: closedView
        }
        Picture {
            id: picture

            height: 44
            path: selector.selectedImagePath
            visible: path !== ""
            width: 44
            x: 6
            y: 6
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: chevron.x - x - Theme.gap
            x: picture.visible ? 62 : Theme.margin

            CaptionText {
                text: qsTrId("ui-walls-decoration")
            }
            BodyText {
                font.weight: Font.Medium
                text: selector.selectedTypeText
                width: parent.width
                wrapMode: Text.NoWrap
            }
        }
        Icon {
            id: chevron

            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-expand"
            size: 16
            x: parent.width - width - Theme.margin
        }
    }
    HorizontalList {
        id: list

        enabled: selector.phase === 1
        opacity: selector.phase
        visible: opacity > 0
    }
}
