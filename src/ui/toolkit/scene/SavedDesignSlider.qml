import QtQuick
import Helvard.Toolkit

SavedDesignSliderBase {
    id: slider

    DragHandler {
        target: null
        yAxis.enabled: false

        onActiveChanged: active ? slider.OnBeginDrag() : slider.OnEndDrag()
        onActiveTranslationChanged: if (active) slider.OnDrag(activeTranslation.x)
    }
}
