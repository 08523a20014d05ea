#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// A card that is dragged to the left, by as much as it is high, to reveal what lies behind it.
class SavedDesignSlider : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(SavedDesignSliderBase)

public:
    Q_INVOKABLE void OnBeginDrag() { m_dragBeganX = x(); }
    /// `distance` is the pointer's way to the right since the drag began.
    Q_INVOKABLE void OnDrag(qreal distance);
    Q_INVOKABLE void OnEndDrag();

protected:
    void OnCreate() override { m_closedX = x(); }

private:
    Routine SlideTo(qreal target);

    RoutineHandle m_sliding;
    qreal m_closedX = 0;
    qreal m_dragBeganX = 0;
};

} // namespace Helvard::UI
