import QtQuick
import Helvard.Toolkit

// How the downloads stand, as an icon and a few words.
BodyText {
    id: line

    property alias icon: glyph.name

    color: Theme.accent
    font.weight: Font.Medium
    leftPadding: glyph.width + Theme.gap
    maximumLineCount: 2
    width: parent.width

    Icon {
        id: glyph

        color: line.color
    }
}
