import QtQuick
import Helvard.Toolkit

// A text with web links, written in `source` as <a href="https://...">words</a>. No other markup is obeyed.
BodyText {
    property string source

    linkColor: Theme.accent
    text: opener.LinksOnly(source)
    textFormat: Text.StyledText

    RichTextLinkOpener {
        id: opener

        anchors.fill: parent
    }
}
