#pragma once

// Scrolling a `Flickable` from C++. Qt does not export its class, so it is passed as an item.

#include <QQuickItem>

namespace Helvard::UI {

bool IsScrollList(const QQuickItem& item);

/// The nearest scroll list above the item; null when there is none.
QQuickItem* EnclosingScrollList(const QQuickItem& item);

/// How far the list is scrolled from its top or left end, in pixels.
qreal ScrollOffset(const QQuickItem& list, Qt::Orientation axis = Qt::Vertical);
/// The greatest offset; 0 when the content fits.
qreal ScrollRange(const QQuickItem& list, Qt::Orientation axis = Qt::Vertical);
/// Stops a flick and jumps to the offset, kept within the range.
void SetScrollOffset(QQuickItem& list, qreal offset, Qt::Orientation axis = Qt::Vertical);

/// A distance in pixels as a share of the range; 0 when the content fits.
qreal NormalizeScrollDistance(const QQuickItem& list, Qt::Orientation axis, qreal distance);

/// The box around `item` in the coordinates of `target`; empty for no item.
QRectF TransformBoundsTo(const QQuickItem* item, const QQuickItem& target);

/// Scrolls so that the centre of `target`, an item of its content, is as near the list's centre as it can be.
void ScrollToCenter(QQuickItem& list, const QQuickItem& target, Qt::Orientation axis = Qt::Vertical);

} // namespace Helvard::UI
