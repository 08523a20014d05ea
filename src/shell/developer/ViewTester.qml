import QtQuick
import Helvard.Screens
import Helvard.Shell
import Helvard.Toolkit

ViewTesterBase {
    id: tester

    signal closed

    mockProducts: ['{"id": "mock", "name": "Mock product", "componentsData": {}}']
    objectName: "viewTester"
    screenRoot: screens

    mockScreens: [
        Component { SettingsView {} },
        Component { GraphicsSettingsView {} },
        Component { CollectionView {} }
    ]

    Component.onCompleted: forceActiveFocus()

    Item {
        id: screens

        height: bar.y
        width: parent.width
    }
    // The screens are only to be looked at: their buttons would act on the real app.
    InputBlocker {}
    BottomBar {
        id: bar

        anchors.bottom: parent.bottom

        SecondaryButton {
            objectName: "closeButton"
            text: "Close"

            onClicked: tester.closed()
        }
        SecondaryButton {
            text: "Next screen (space)"

            onClicked: tester.ShowNext()
        }
    }
}
