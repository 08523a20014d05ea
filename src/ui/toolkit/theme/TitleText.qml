import QtQuick
import Helvard.Toolkit

// The one large line that opens a page.
BodyText {
    font.letterSpacing: -0.4
    font.pixelSize: Theme.titleSize
    font.weight: Font.DemiBold
}
