/*
 * Fits a grid to the width of this widget by computing fresh measures and writing them back to the
 * grid. The measures read at creation serve as the fixed starting point for each pass, so repeated
 * resizes do not build on one another. A pass either chooses a column count or shrinks the cells,
 * and it runs on showing, on a width change or on request.
 */
#include "ui/toolkit/layout/GridScaler.h"

#include "platform/core/Failure.h"
#include "ui/toolkit/layout/SizeText.h"

#include <algorithm>

namespace Helvard::UI {

void GridScaler::OnCreate()
{
    m_original = GridMeasures::Of(Require(m_layout, "grid"), m_cellSize);
    Connect(this, &QQuickItem::widthChanged, this, &GridScaler::ResizeGrid);
}

void GridScaler::ResizeGrid()
{
    (m_fitMinimumAmount ? Fitted() : Scaled()).ApplyTo(Require(m_layout, "grid"));
}

GridMeasures GridScaler::Fitted() const
{
    GridFit fit{m_minFitAmount, m_maxFitAmount, m_removePaddingIfNeeded, m_removeSpacingIfNeeded};
    fit.equalizeSpacing = m_equalizeSpacing;
    if (m_capByElementCount) {
        // `isVisible()` also reports false for an item under a hidden ancestor, so while the
        // scaler itself is hidden each child counts, whatever its own state.
        const auto counts = [this](const QQuickItem* cell) { return cell->isVisible() || !isVisible(); };
        fit.elementCount = static_cast<int>(std::ranges::count_if(m_layout->childItems(), counts));
    }

    const qreal used = m_widthConstraintAmount > 0 ? std::min<qreal>(width(), m_widthConstraintAmount) : width();
    GridMeasures grid = ResizeGridLayoutGroup::Resize(m_original, used, fit);
    // `|` takes the larger margin side by side. The minimums come after the fit, so side padding
    // that the fit reduced to 0 returns to 8 if the minimum is 8.
    grid.padding = grid.padding | (QMarginsF() + m_minimumPadding);
    grid.spacing = grid.spacing.expandedTo(m_minimumSpacing);
    return grid;
}

GridMeasures GridScaler::Scaled() const
{
    // The upper bound of 1 means that cells only shrink. With a reference width of 414, a width of
    // 207 gives 0.5 and turns a cell of 95 into 47.5, while a width of 600 leaves it at 95.
    const qreal ratio = std::clamp(width() / m_referenceResolution.width(), 0.0, 1.0);
    GridMeasures grid = m_original;
    const QSizeF cell = grid.cellSize * ratio;
    if (cell.width() > m_maximumCellSize.width() || cell.height() > m_maximumCellSize.height()) {
        Log::Info(u"Hit grid size upper limits"_s);
        return grid;
    }

    Log::Info(u"Canvas size %1 differs from reference %2. Upscaling %3 grid with diff of %4"_s.arg(
        SizeText(size()), SizeText(m_referenceResolution), objectName(), QString::number(ratio)));
    Log::Info(u"Old cell size: %1 | new: %2"_s.arg(SizeText(grid.cellSize), SizeText(cell)));
    grid.cellSize = cell;
    grid.spacing *= ratio;
    return grid;
}

} // namespace Helvard::UI
