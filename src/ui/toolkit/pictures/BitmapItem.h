#pragma once

#include <QImage>
#include <QQuickItem>

namespace Helvard::UI {

/// An item that is drawn once, on the processor, at the size of its pixels. Tints and round corners then cost nothing
/// per frame, which matters where OpenGL runs in software.
class BitmapItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    explicit BitmapItem(QQuickItem* parent);

    /// An image of exactly that size, or a null one to show nothing.
    virtual QImage Draw(QSize pixels) const = 0;
    /// Has `Draw` called before the next frame.
    void Redraw();

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    bool m_stale = true;
};

} // namespace Helvard::UI
