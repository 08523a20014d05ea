#pragma once

#include <QQuickItem>

#include <vector>

namespace Helvard::UI {

/// Lets a vertical list settle with one of its rows at the top, and ticks as a row's edge passes there.
/// Offsets are pixels from the list's top end.
class SnapScroller {
public:
    QQuickItem* list = nullptr;
    /// The parent of the rows.
    QQuickItem* content = nullptr;
    bool useSnapping = true;

    /// The content's visible children, in their order.
    std::vector<QQuickItem*> Rows() const;
    /// The row whose top is nearest to the top of the view; the content itself when there is no row.
    QQuickItem* ClosestRow() const;
    /// The nearest offset that brings a row to the top, or as near to it as the list can scroll.
    qreal ClosestRestingOffset() const;

    qreal Target() const { return m_target; }
    void GlideTo(qreal offset);
    void JumpTo(qreal offset);
    /// Keeps the haptics silent until the next drag.
    void ForgetDrags() { m_firstDragDone = false; }

    void BeginDrag();
    void EndDrag();
    /// Call it every frame.
    void Update(float deltaTime);

private:
    void Glide(float deltaTime);
    void TickAtPassingEdge();

    qreal m_target = 0;
    qreal m_previousOffset = 0;
    const QQuickItem* m_previousClosestRow = nullptr;
    float m_vibrationCooldown = 0;
    bool m_targetReached = true;
    bool m_dragging = false;
    bool m_firstDragDone = false;
    bool m_vibrateOnClosestRow = true;
};

} // namespace Helvard::UI
