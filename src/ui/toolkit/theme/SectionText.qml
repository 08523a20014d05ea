import QtQuick
import Helvard.Toolkit

// The small heading above a group of rows or a picker.
BodyText {
    color: Theme.secondaryText
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.8
    font.pixelSize: Theme.smallSize
    font.weight: Font.DemiBold
}
