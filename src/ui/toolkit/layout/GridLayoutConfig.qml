import QtQuick

// The settings of a UIGridLayoutUpdater for one orientation.
QtObject {
    property size cellSize: Qt.size(200, 200)
    property int childAlignment: Qt.AlignCenter
    property int constraintCount: 3
    // The count is one of rows instead of columns.
    property bool fixedRows
    property real padding
    property size spacing: Qt.size(0, 0)
}
