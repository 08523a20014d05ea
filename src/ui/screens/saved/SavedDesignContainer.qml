import QtQuick
import Helvard.Screens
import Helvard.Toolkit

// Shares the width of its parent, a Flow, with as many others as fit.
SavedDesignContainerBase {
    id: card

    readonly property int columns: parent && Theme.isTablet(parent.width) ? 3 : 2

    Accessible.name: nameText
    Accessible.role: Accessible.Button
    implicitHeight: texts.y + texts.height + Theme.margin
    width: parent ? Math.floor((parent.width - (columns - 1) * 12) / columns) : 0

    CardFace {
        control: card
    }
    Rectangle {
        id: ground

        color: Theme.sunken
        height: width
        radius: Theme.smallRadius
        width: card.width - 2 * x
        x: 6
        y: 6

        Picture {
            anchors.centerIn: parent
            height: ground.height
            image: card.image
            width: card.legacyAspectRatio > 0 ? Math.min(ground.width, height * card.legacyAspectRatio) : ground.width
        }
    }
    Column {
        id: texts

        spacing: 2
        width: card.width - 2 * x
        x: 12
        y: ground.height + Theme.margin

        BodyText {
            font.weight: Font.DemiBold
            maximumLineCount: 1
            text: card.nameText
            width: parent.width
            wrapMode: Text.NoWrap
        }
        CaptionText {
            id: product

            maximumLineCount: 1
            text: card.productText
            width: parent.width
            wrapMode: Text.NoWrap
        }
        // Every card keeps room for two lines of it, so that the cards of a row are of one height.
        CaptionText {
            height: Math.max(implicitHeight, 2 * product.height)
            maximumLineCount: 2
            objectName: "placeText"
            text: card.locationText + (card.locationText && card.countryText ? " · " : "") + card.countryText
            width: parent.width
        }
    }
}
