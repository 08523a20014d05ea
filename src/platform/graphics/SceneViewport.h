#pragma once

#include "platform/graphics/Texture.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Helvard::Graphics {

/// Shows the stage's screen picture, and gives the stage its size. It belongs at the bottom of the window, filling it,
/// and draws nothing while no camera is on. The window must use the basic render loop and share its OpenGL context.
class SceneViewport : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SceneViewport(QQuickItem* parent = nullptr);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    void ReportSize();
    void TakePicture();

    /// Held so that the texture lives for as long as the window may draw it.
    TexturePtr m_picture;
    unsigned m_nativeTexture = 0;
    bool m_textureChanged = false;
};

} // namespace Helvard::Graphics
