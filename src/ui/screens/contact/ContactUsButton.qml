import QtQuick
import Helvard.Screens
import Helvard.Toolkit

ContactUsButtonBase {
    id: button

    Accessible.name: face.text
    Accessible.role: Accessible.Link
    implicitHeight: Theme.touchTarget
    implicitWidth: face.implicitWidth

    ButtonFace {
        id: face

        color: button.pressed ? Theme.accentSoft : "transparent"
        icon: "box-arrow-up-right"
        ink: Theme.accent
        text: qsTrId("ui-contact-web-page")
    }
}
