import QtQuick
import Helvard.App
import Helvard.Toolkit

// A choice of the user's, which leads to the screen of `stateType`.
ListRow {
    property alias stateType: action.stateType

    onClicked: action.SetState()

    StateAction { id: action }
}
