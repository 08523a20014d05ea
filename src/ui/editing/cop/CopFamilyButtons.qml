import QtQuick
import Helvard.Toolkit

// Ends a list of COP families.
BottomBar {
    id: bar

    signal cancel
    signal select

    SecondaryButton {
        objectName: "cancelButton"
        text: qsTrId("ui-toolkit-cancel")

        onClicked: bar.cancel()
    }
    PrimaryButton {
        objectName: "selectButton"
        text: qsTrId("ui-editor-select")

        onClicked: bar.select()
    }
}
