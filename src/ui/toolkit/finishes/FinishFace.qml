// Qt 6.4 cannot load components that are bound to their file.
// qmllint disable unqualified
import QtQuick
import Helvard.Toolkit

// The look of a finish button. A mixed floor shows as its frame, its list and its base, one inside the other.
TileFace {
    id: face

    required property FinishButtonBase button
    readonly property bool framed: button.stoneFrame || button.pvcFrame

    control: button
    detail: button.sapText
    drawing: button.drawing
    phase: button.phase
    sprite: framed ? button.frameSprite : button.sprite
    text: button.descriptionText

    Loader {
        active: face.framed
        anchors.fill: parent
        anchors.margins: face.button.stoneFrame ? 12 : 9

        sourceComponent: Item {
            Picture {
                anchors.fill: parent
                radius: 0
                sprite: face.button.listSprite
                visible: !face.button.listSprite.empty
            }
            Picture {
                anchors.fill: parent
                anchors.margins: face.button.listSprite.empty ? 0 : 3
                radius: 0
                sprite: face.button.sprite
            }
        }
    }
    Loader {
        active: face.button.premium
        x: Theme.halfGap
        y: Theme.halfGap

        sourceComponent: Rectangle {
            color: Theme.card
            height: 18
            objectName: "premiumIcon"
            radius: 9
            width: 18

            Icon {
                anchors.centerIn: parent
                color: Theme.warning
                name: "star-fill"
                size: 10
            }
        }
    }
    Loader {
        active: face.button.deletable
        x: parent.width - 32
        y: -12

        sourceComponent: Pressable {
            id: deleteButton

            Accessible.name: qsTrId("ui-toolkit-delete")
            Accessible.role: Accessible.Button
            height: Theme.touchTarget
            objectName: "deleteButton"
            width: Theme.touchTarget

            onClicked: face.button.OnDelete()

            Card {
                color: deleteButton.pressed ? Theme.pressed : Theme.card
                height: 24
                width: 24
                x: 5
                y: 15

                Icon {
                    anchors.centerIn: parent
                    color: Theme.error
                    name: "trash3"
                    size: 12
                }
            }
        }
    }
}
