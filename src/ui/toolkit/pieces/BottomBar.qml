import QtQuick
import QtQuick.Layouts
import Helvard.Toolkit

// A page's main actions, side by side. Its children are laid out by a RowLayout; the buttons share the width.
Rectangle {
    id: bar

    default property alias content: row.data

    color: Theme.surface
    implicitHeight: row.implicitHeight + 2 * Theme.margin
    width: parent ? parent.width : 0

    Divider {}
    RowLayout {
        id: row

        spacing: Theme.gap
        width: bar.width - 2 * x
        x: Theme.pageMargin(bar.width)
        y: Theme.margin
    }
}
