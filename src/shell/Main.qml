import QtQuick
import Helvard.App
import Helvard.Platform
import Helvard.Screens
import Helvard.Shell
import Helvard.Toolkit

// What the window shows, from back to front. The composition root finds the parts by name.
Item {
    anchors.fill: parent

    SceneViewport {
        anchors.fill: parent
    }

    Item {
        objectName: "screens"
        anchors.fill: parent
    }

    StereoOverlay {}

    DeveloperTools {}

    OverlayLayer {}

    ToastLayer {}

    DevelopmentLogView {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8; topMargin: 64 }
    }
}
