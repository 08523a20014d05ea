#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// Part of a horizontal list's content. Lets an ordinary wheel scroll that list, unless a vertical list around it
/// has a use for the wheel.
class SidewaysWheel : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    using Widget::Widget;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace Helvard::UI
