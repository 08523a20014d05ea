import QtQuick
import Helvard.Toolkit

// A title that stands at the left in landscape, and centred at the top in portrait.
OrientationHandler {
    id: title

    property alias text: label.text

    HeadingText {
        id: label

        anchors.fill: parent
        horizontalAlignment: title.landscape ? Text.AlignLeft : Text.AlignHCenter
        verticalAlignment: title.landscape ? Text.AlignVCenter : Text.AlignTop
    }
}
