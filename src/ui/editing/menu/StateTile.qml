import QtQuick
import Helvard.App
import Helvard.Editing

// A MenuTile that opens an editor.
MenuTile {
    id: tile

    required property int target

    onClicked: action.SetState()

    StateAction {
        id: action

        stateType: tile.target
    }
}
