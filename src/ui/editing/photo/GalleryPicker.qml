import QtQuick
import QtQuick.Dialogs

// The system's file picker, for one picture. Hiding this item closes it.
Item {
    id: picker

    // The address is empty when the user has cancelled.
    signal answered(url file)

    function open(folder: url) { dialog.currentFolder = folder; dialog.open() }

    onVisibleChanged: if (!visible) dialog.close()

    FileDialog {
        id: dialog

        nameFilters: [qsTrId("ui-photo-gallery-filter") + " (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)"]
        title: qsTrId("ui-photo-gallery-title")

        onAccepted: picker.answered(selectedFile)
        onRejected: picker.answered("")
    }
}
