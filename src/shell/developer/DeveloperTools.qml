// Qt 6.4 cannot load components that are bound to their file.
// qmllint disable unqualified
import QtQuick
import Helvard.Shell
import Helvard.Toolkit

// What lies over the screens in a development setup. For developers, and so in English only.
DisableOnProduction {
    anchors.fill: parent
    objectName: "developerTools"

    DevGetDesign { id: fetcher }
    DiagnosticsTester { id: diagnostics }
    UiInteractionLogger { active: logTouches.isOn }
    VisualizationUpdateCounter {
        x: Theme.gap
        y: panel.y - height - Theme.gap
    }
    MeshVisibilityDebugger {}
    AnisotropyDebuggerContainer {
        id: panel

        CheckRow {
            id: logTouches

            objectName: "logTouchesToggle"
            text: "Log what is touched"
        }
        SecondaryButton {
            objectName: "meshesButton"
            text: "Meshes"
            width: parent.width

            onClicked: panel.OpenMeshInspector()
        }
        SecondaryButton {
            objectName: "viewTesterButton"
            text: "Screens on mock data"
            width: parent.width

            onClicked: tester.active = true
        }
        SecondaryButton {
            objectName: "fetchDesignButton"
            text: "Open the shared design"
            visible: fetcher.targetID !== ""
            width: parent.width

            onClicked: fetcher.GetDesign()
        }
        SecondaryButton {
            objectName: "nextToastButton"
            text: "Show the next toast"
            width: parent.width

            onClicked: diagnostics.ShowNextToast()
        }
        SecondaryButton {
            objectName: "testErrorButton"
            text: "Log a test error"
            width: parent.width

            onClicked: diagnostics.LogTestError()
        }
        SecondaryButton {
            objectName: "testExceptionButton"
            text: "Throw a test exception"
            width: parent.width

            onClicked: diagnostics.ThrowTestException()
        }
    }
    Loader {
        id: tester

        active: false
        anchors.fill: parent

        sourceComponent: ViewTester {
            onClosed: tester.active = false
        }
    }
}
