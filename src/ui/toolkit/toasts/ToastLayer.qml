import QtQuick
import Helvard.Toolkit

// The toasts rest below the top bar, so that the way back stays free.
ToastLayerBase {
    anchors.horizontalCenter: parent.horizontalCenter
    toastFirstPoint: Qt.point(Theme.margin, Theme.barHeight + Theme.halfGap)
    toastSpawnPoint: Qt.point(Theme.margin, -96)
    width: Math.min(parent.width, 520)

    toastPrefab: GenericToast {}
}
