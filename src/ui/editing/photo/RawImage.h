#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Helvard::UI {

/// An image stretched over the item by the graphics card. Unlike a `Picture` it is cheap to replace in every frame,
/// and stays sharp when it is scaled.
class RawImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY imageChanged)

public:
    explicit RawImage(QQuickItem* parent = nullptr);

    /// No larger than a texture may be.
    const QImage& Image() const { return m_image; }
    void SetImage(const QImage& image);

signals:
    void imageChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    QImage m_image;
    bool m_stale = true;
};

} // namespace Helvard::UI
