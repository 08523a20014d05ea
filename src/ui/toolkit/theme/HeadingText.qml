import QtQuick
import Helvard.Toolkit

// The title of a bar, a card or a prompt.
BodyText {
    font.pixelSize: Theme.headingSize
    font.weight: Font.DemiBold
}
