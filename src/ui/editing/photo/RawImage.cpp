/*
 * Shows an image as one textured quad in the scene graph. Setting an image only marks the node
 * stale and schedules a repaint; the next paint rebuilds the node, while a resize keeps it and
 * moves its rectangle.
 */
#include "ui/editing/photo/RawImage.h"

#include "ui/editing/photo/PhotoEdits.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace Helvard::UI {

RawImage::RawImage(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void RawImage::SetImage(const QImage& image)
{
    m_image = PhotoEdits::FitForTexture(image);
    m_stale = true;
    update();
    emit imageChanged();
}

void RawImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

QSGNode* RawImage::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    auto* quad = static_cast<QSGImageNode*>(node);
    // The node owns its texture, so deleting it frees both. Clearing the flag here keeps later
    // repaints from uploading the same image again.
    if (std::exchange(m_stale, false))
        delete std::exchange(quad, nullptr);
    if (m_image.isNull())
        return nullptr;

    if (!quad) {
        quad = window()->createImageNode();
        quad->setTexture(window()->createTextureFromImage(m_image, QQuickWindow::TextureHasMipmaps));
        quad->setOwnsTexture(true);
        quad->setFiltering(QSGTexture::Linear);
        quad->setMipmapFiltering(QSGTexture::Linear);
    }
    quad->setRect(boundingRect());
    return quad;
}

} // namespace Helvard::UI
