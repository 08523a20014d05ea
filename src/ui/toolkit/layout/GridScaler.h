#pragma once

#include "platform/ui/Widget.h"
#include "ui/toolkit/layout/ResizeGridLayoutGroup.h"

namespace Helvard::UI {

/// Fits a `Grid` to its own width: by the number of columns (`fitMinimumAmount`), or else by shrinking the cells.
/// It does so when it is shown and when its width changes.
class GridScaler : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(GridScalerBase)
    Q_PROPERTY(QQuickItem* layout MEMBER m_layout)
    /// The size of every cell before any scaling.
    Q_PROPERTY(QSizeF cellSize MEMBER m_cellSize)
    Q_PROPERTY(bool fitMinimumAmount MEMBER m_fitMinimumAmount)
    Q_PROPERTY(QSizeF referenceResolution MEMBER m_referenceResolution)
    Q_PROPERTY(QSizeF maximumCellSize MEMBER m_maximumCellSize)
    Q_PROPERTY(int minFitAmount MEMBER m_minFitAmount)
    Q_PROPERTY(int maxFitAmount MEMBER m_maxFitAmount)
    Q_PROPERTY(bool removePaddingIfNeeded MEMBER m_removePaddingIfNeeded)
    Q_PROPERTY(bool removeSpacingIfNeeded MEMBER m_removeSpacingIfNeeded)
    /// On every side.
    Q_PROPERTY(qreal minimumPadding MEMBER m_minimumPadding)
    Q_PROPERTY(QSizeF minimumSpacing MEMBER m_minimumSpacing)
    Q_PROPERTY(bool capByElementCount MEMBER m_capByElementCount)
    Q_PROPERTY(bool equalizeSpacing MEMBER m_equalizeSpacing)
    /// The most of its width that is used; 0 is no limit.
    Q_PROPERTY(int widthConstraintAmount MEMBER m_widthConstraintAmount)

public:
    /// The parent of the cells.
    QQuickItem* Layout() const { return m_layout; }
    /// Call it after adding cells.
    Q_INVOKABLE void ResizeGrid();

protected:
    void OnCreate() override;
    void OnShow() override { ResizeGrid(); }

private:
    GridMeasures Fitted() const;
    GridMeasures Scaled() const;

    QQuickItem* m_layout = nullptr;
    GridMeasures m_original;
    QSizeF m_cellSize{95, 95};
    QSizeF m_referenceResolution{414, 828};
    QSizeF m_maximumCellSize{95, 95};
    QSizeF m_minimumSpacing{0, 0};
    qreal m_minimumPadding = 0;
    int m_minFitAmount = 2;
    int m_maxFitAmount = 2;
    int m_widthConstraintAmount = 0;
    bool m_fitMinimumAmount = false;
    bool m_removePaddingIfNeeded = true;
    bool m_removeSpacingIfNeeded = true;
    bool m_capByElementCount = false;
    bool m_equalizeSpacing = false;
};

} // namespace Helvard::UI
