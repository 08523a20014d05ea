import QtQuick
import Helvard.App
import Helvard.Screens
import Helvard.Toolkit

CollectionViewBase {
    id: view

    collectionsContainer: collections
    objectName: "collectionView"
    topBar: page.topBar

    collectionContainerTemplate: SavedCollectionContainer {}
    savedDesignContainerTemplate: SavedDesignContainer {}

    StateAction {
        id: toHome

        stateType: StateType.Home
    }
    AppPage {
        id: page

        title: qsTrId("ui-saved-title")

        onBack: toHome.SetState()

        VerticalList {
            anchors.fill: parent
            spacing: Theme.margin
            topPadding: 0
            visible: !view.empty

            BodyText {
                color: Theme.secondaryText
                text: view.infoText
                width: parent.width
            }
            Column {
                id: collections

                spacing: Theme.wideMargin
                width: parent.width
            }
        }
        EmptyState {
            icon: "bookmarks"
            message: view.infoText
            title: qsTrId("ui-saved-empty")
            visible: view.empty
            y: Math.round((parent.height - height) * 0.4)
        }
    }
}
