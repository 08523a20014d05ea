/*
 * Turns the image that a subclass draws into a scene graph node and reuses that node until it is
 * stale. `Redraw` marks it stale and asks for a frame, and a change of size does the same.
 * `updatePaintNode` then calls `Draw` and uploads the result.
 */
#include "ui/toolkit/pictures/BitmapItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace Helvard::UI {

BitmapItem::BitmapItem(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag Qt Quick does not call `updatePaintNode`.
    setFlag(ItemHasContents);
}

void BitmapItem::Redraw()
{
    m_stale = true;
    update();
}

void BitmapItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        Redraw();
}

QSGNode* BitmapItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    if (node && !m_stale)
        return node;
    m_stale = false;
    delete node;

    // An item of 100 by 40 at a pixel ratio of 1.5 is drawn with 150 by 60 pixels.
    const QSize pixels = (size() * window()->effectiveDevicePixelRatio()).toSize();
    const QImage bitmap = pixels.isEmpty() ? QImage() : Draw(pixels);
    if (bitmap.isNull())
        return nullptr;

    QSGImageNode* image = window()->createImageNode();
    image->setTexture(window()->createTextureFromImage(bitmap, QQuickWindow::TextureCanUseAtlas));
    image->setOwnsTexture(true);
    image->setFiltering(QSGTexture::Linear);
    image->setRect(boundingRect());
    return image;
}

} // namespace Helvard::UI
