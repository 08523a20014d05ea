/*
 * Reads the measures of a QML grid, works out how many columns a width can hold, and writes
 * measures back. The fitting step touches no item: it takes measures and returns changed copies,
 * which lets a caller keep the originals and adjust the result before applying it.
 */
#include "ui/toolkit/layout/ResizeGridLayoutGroup.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace Helvard::UI {

GridMeasures GridMeasures::Of(const QQuickItem& grid, QSizeF cellSize)
{
    const auto read = [&](const char* name) { return grid.property(name).toReal(); };
    // A Grid reports -1 for a spacing that follows its general one.
    const auto gap = [&](const char* name) { return read(name) < 0 ? read("spacing") : read(name); };
    return {cellSize,
            {gap("columnSpacing"), gap("rowSpacing")},
            {read("leftPadding"), read("topPadding"), read("rightPadding"), read("bottomPadding")},
            grid.property("columns").toInt()};
}

void GridMeasures::ApplyTo(QQuickItem& grid) const
{
    grid.setProperty("columns", columns);
    grid.setProperty("columnSpacing", spacing.width());
    grid.setProperty("rowSpacing", spacing.height());
    grid.setProperty("leftPadding", padding.left());
    grid.setProperty("topPadding", padding.top());
    grid.setProperty("rightPadding", padding.right());
    grid.setProperty("bottomPadding", padding.bottom());
    for (QQuickItem* cell : grid.childItems())
        cell->setSize(cellSize);
    grid.ensurePolished();
}

GridMeasures ResizeGridLayoutGroup::Resize(const GridMeasures& original, qreal canvasWidth, const GridFit& fit)
{
    const qreal sidePadding = original.padding.left() + original.padding.right();
    // The lower bound of 1 keeps the division below finite when cell width and spacing are both 0.
    const qreal pitch = std::max(original.cellSize.width() + original.spacing.width(), 1.0);
    // Each column is counted together with one gap. A width of 400 with side paddings of 10, cells
    // of 95 and gaps of 10 gives 380 / 105, so room for 3.
    const int room = static_cast<int>(std::floor((canvasWidth - sidePadding) / pitch));

    GridMeasures resized = original;
    // Too narrow even for the minimum: the column count is kept at that minimum and space is
    // gained only from side padding and column gaps. Cell size, row spacing and the top and bottom
    // padding stay.
    if (room < fit.minimumColumns) {
        resized.columns = fit.minimumColumns;
        if (fit.removePadding)
            resized.padding = {0, original.padding.top(), 0, original.padding.bottom()};
        if (fit.removeSpacing)
            resized.spacing.setWidth(0);
        return resized;
    }

    const int wanted = std::min(fit.elementCount.value_or(room), room);
    // The minimum holds even with fewer elements: one element and a minimum of 2 still give 2
    // columns.
    resized.columns = wanted < fit.minimumColumns ? fit.minimumColumns : std::min(wanted, fit.maximumColumns);
    if (fit.equalizeSpacing && resized.columns > 0) {
        // The free width is shared by the number of columns and cut to whole units. Without side
        // padding, a width of 400 and 3 cells of 95 leave 115, so each gap becomes 38.
        const qreal free = std::floor(canvasWidth) - std::floor(original.cellSize.width() * resized.columns);
        resized.spacing.setWidth(std::trunc((free + sidePadding) / resized.columns));
    }
    return resized;
}

} // namespace Helvard::UI
