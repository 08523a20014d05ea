import QtQuick
import Helvard.Toolkit

// The app's text, and the base of the other text styles. It never reads markup. Give it a width and it wraps; add
// `maximumLineCount` and it ends in an ellipsis.
Text {
    color: Theme.text
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    renderType: Text.NativeRendering
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
