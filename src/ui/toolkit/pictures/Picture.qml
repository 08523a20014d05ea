import QtQuick
import Helvard.Toolkit

// A thumbnail (`path`), an image from C++ (`image`) or either (`sprite`), cropped to fill unless `fit` is set.
PictureBase {
    background: Theme.sunken
    placeholderColor: Theme.disabledText
    radius: Theme.smallRadius
}
