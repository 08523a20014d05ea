/*
 * Scrolls a list through its properties, read and written by name. `NamesOf` picks the names for
 * an axis, so the same arithmetic serves both. Callers deal in offsets that count from 0 at the
 * start, and `StartPosition` converts between these and the list's own position.
 */
#include "platform/ui/Scrolling.h"

#include "platform/ui/Items.h"

#include <algorithm>

namespace Helvard::UI {
namespace {

/// The names of a `Flickable`'s properties along one axis.
struct AxisNames {
    const char* position;
    const char* origin;
    const char* leadingMargin;
    const char* trailingMargin;
    const char* contentLength;
    const char* length;
};

const AxisNames& NamesOf(Qt::Orientation axis)
{
    static constexpr AxisNames Vertical{"contentY", "originY", "topMargin", "bottomMargin", "contentHeight", "height"};
    static constexpr AxisNames Horizontal{"contentX", "originX", "leftMargin", "rightMargin", "contentWidth", "width"};
    return axis == Qt::Vertical ? Vertical : Horizontal;
}

qreal Read(const QQuickItem& list, const char* name)
{
    // A property that the item lacks reads as 0.
    return list.property(name).toReal();
}

qreal StartPosition(const QQuickItem& list, const AxisNames& names)
{
    // The leading margin lies before the origin: with origin 0 and margin 20, a list at its top
    // has position -20.
    return Read(list, names.origin) - Read(list, names.leadingMargin);
}

} // namespace

bool IsScrollList(const QQuickItem& item)
{
    return item.inherits("QQuickFlickable");
}

QQuickItem* EnclosingScrollList(const QQuickItem& item)
{
    QQuickItem* parent = item.parentItem();
    while (parent && !IsScrollList(*parent))
        parent = parent->parentItem();
    return parent;
}

qreal ScrollOffset(const QQuickItem& list, Qt::Orientation axis)
{
    const AxisNames& names = NamesOf(axis);
    return Read(list, names.position) - StartPosition(list, names);
}

qreal ScrollRange(const QQuickItem& list, Qt::Orientation axis)
{
    const AxisNames& names = NamesOf(axis);
    const qreal content =
        Read(list, names.leadingMargin) + Read(list, names.contentLength) + Read(list, names.trailingMargin);
    // Margins of 20 and 20 around 1000 of content in a length of 600 leave a range of 440.
    return std::max(content - Read(list, names.length), 0.0);
}

void SetScrollOffset(QQuickItem& list, qreal offset, Qt::Orientation axis)
{
    const AxisNames& names = NamesOf(axis);
    // A flick still running would carry the list away from the new position.
    QMetaObject::invokeMethod(&list, "cancelFlick");
    // With the start at -20 and a range of 440, an offset of 500 is cut to 440 and gives position
    // 420.
    list.setProperty(names.position, StartPosition(list, names) + std::clamp(offset, 0.0, ScrollRange(list, axis)));
}

qreal NormalizeScrollDistance(const QQuickItem& list, Qt::Orientation axis, qreal distance)
{
    const qreal range = ScrollRange(list, axis);
    return range > 0 ? distance / range : 0;
}

QRectF TransformBoundsTo(const QQuickItem* item, const QQuickItem& target)
{
    return item ? item->mapRectToItem(&target, QRectF(QPointF(), item->size())) : QRectF();
}

void ScrollToCenter(QQuickItem& list, const QQuickItem& target, Qt::Orientation axis)
{
    LayOutNow(list);
    // The box is measured in the list as scrolled now, so the distance adds to the current offset:
    // a centre at 700 in a height of 600 is 400 too low, and offset 100 becomes 500.
    const QPointF distance = TransformBoundsTo(&target, list).center() - QPointF(list.width(), list.height()) / 2;
    SetScrollOffset(list, ScrollOffset(list, axis) + (axis == Qt::Vertical ? distance.y() : distance.x()), axis);
}

} // namespace Helvard::UI
