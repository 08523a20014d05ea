import QtQuick
import Helvard.Toolkit

// Draws nothing, and catches the pointer.
InputBlocker {}
