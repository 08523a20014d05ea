#pragma once

#include <QMarginsF>
#include <QSizeF>

#include <optional>

class QQuickItem;

namespace Helvard::UI {

/// The measures of a grid whose cells are all of one size.
struct GridMeasures {
    QSizeF cellSize;
    QSizeF spacing{0, 0};
    QMarginsF padding;
    int columns = 1;

    /// Of a QML `Grid`, which has no cell size of its own.
    static GridMeasures Of(const QQuickItem& grid, QSizeF cellSize);
    /// Sets them on a QML `Grid` and its children, and lays it out at once.
    void ApplyTo(QQuickItem& grid) const;
};

/// What may be given up, or changed, to fit a grid.
struct GridFit {
    int minimumColumns = 1;
    int maximumColumns = 1;
    /// Where even the minimum does not fit: take away the padding at the sides, and the spacing between columns.
    bool removePadding = false;
    bool removeSpacing = false;
    /// There are no more columns than elements.
    std::optional<int> elementCount;
    /// Spreads the columns over the width.
    bool equalizeSpacing = false;
};

namespace ResizeGridLayoutGroup {

/// `original` with as many columns as the width has room for.
GridMeasures Resize(const GridMeasures& original, qreal canvasWidth, const GridFit& fit);

} // namespace ResizeGridLayoutGroup

} // namespace Helvard::UI
