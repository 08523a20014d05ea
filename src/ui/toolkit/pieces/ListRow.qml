import QtQuick
import Helvard.Toolkit

// A row that leads somewhere or does something.
Pressable {
    id: row

    property alias detail: face.detail
    property alias icon: face.icon
    property alias text: face.text
    property alias trailingIcon: face.trailingIcon
    property alias value: face.value

    Accessible.name: text
    Accessible.role: Accessible.Button
    implicitHeight: face.implicitHeight
    width: parent ? parent.width : 0

    RowFace {
        id: face

        control: row
        trailingIcon: "chevron-right"
    }
}
