pragma Singleton
import QtQuick

// Every colour, size and duration that the screens share. Lengths are logical pixels.
QtObject {
    // Surfaces, from back to front.
    readonly property color sunken: "#EFECE5"
    readonly property color surface: "#FAF8F4"
    readonly property color card: "#FFFFFF"
    readonly property color pressed: "#E9E5DC"
    readonly property color scrim: "#8C141716"
    // Hairlines divide; outlines mark what can be operated.
    readonly property color line: "#E3DFD6"
    readonly property color softOutline: "#C9C5BA"
    readonly property color outline: "#8C897F"

    readonly property color text: "#1B1E1D"
    readonly property color secondaryText: "#5C615E"
    readonly property color disabledText: "#94968F"
    readonly property color inverseText: "#FFFFFF"

    readonly property color accent: "#0F5B59"
    readonly property color accentPressed: "#09413F"
    readonly property color accentSoft: "#E4EFED"
    readonly property color success: "#1F6F47"
    readonly property color warning: "#975A06"
    readonly property color error: "#AE2E24"
    readonly property color errorSoft: "#F8E7E4"
    readonly property color errorPressed: "#86211A"
    readonly property real disabledOpacity: 0.4

    readonly property string fontFamily: "Inter"
    readonly property int titleSize: 26
    readonly property int headingSize: 17
    readonly property int bodySize: 15
    readonly property int captionSize: 13
    readonly property int smallSize: 11

    // The 8-pixel grid.
    readonly property int halfGap: 4
    readonly property int gap: 8
    readonly property int margin: 16
    readonly property int wideMargin: 24

    readonly property int radius: 12
    readonly property int smallRadius: 8
    readonly property int sheetRadius: 20
    readonly property int iconSize: 20
    readonly property int touchTarget: 44
    readonly property int buttonHeight: 48
    readonly property int barHeight: 56
    // The side of a finish's or a component's picture in a picker.
    readonly property int swatchSize: 72
    // A swatch with two lines of name and its article code.
    readonly property int finishHeight: 132
    // Text, lists and forms grow no wider than this on a tablet.
    readonly property int contentWidth: 640
    readonly property int dialogWidth: 360

    // Milliseconds.
    readonly property int quick: 120
    readonly property int calm: 240

    function isTablet(width: real): bool { return width >= 600 }
    // The side margin that centres a page's content.
    function pageMargin(width: real): real { return Math.max(margin, Math.round((width - contentWidth) / 2)) }
    // How much of a window of that height an edit panel covers at most. The car keeps the rest.
    function editPanelHeight(height: real): real { return Math.round(Math.min(height * 0.47, 456)) }
    // From `off` to the opaque colour `on`.
    function blend(off: color, on: color, phase: real): color { return Qt.tint(off, Qt.alpha(on, phase)) }
}
