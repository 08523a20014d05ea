#pragma once

#include "platform/ui/Items.h"
#include "platform/ui/Scrolling.h"

namespace Helvard::UI::UIUtilities {

/// The scroll offsets that bring `child`, an item of the list's content, to the middle of the list. Along an axis
/// that does not scroll, the present one.
inline QPointF GetSnapToPositionToBringChildIntoView(QQuickItem& list, const QQuickItem& child)
{
    LayOutNow(list);
    const QPointF distance = TransformBoundsTo(&child, list).center() - QPointF(list.width(), list.height()) / 2;
    const auto along = [&](Qt::Orientation axis, qreal way) {
        return ScrollOffset(list, axis) + (ScrollRange(list, axis) > 0 ? way : 0);
    };
    return {along(Qt::Horizontal, distance.x()), along(Qt::Vertical, distance.y())};
}

} // namespace Helvard::UI::UIUtilities
