import QtQuick
import Helvard.Toolkit

// The name of a row of options in a PanelList.
SectionText {
    height: 28
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    verticalAlignment: Text.AlignVCenter
    width: parent ? parent.width : 0
    wrapMode: Text.NoWrap
}
