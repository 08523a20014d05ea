/*
 * Links a Qt Quick item with the stage in both directions: the item's size and pixel ratio go out,
 * and the stage's finished picture comes back as an OpenGL texture. A change signal from the stage
 * makes the item take the picture and ask for a repaint, and the scene graph then calls for the
 * paint node.
 */
#include "platform/graphics/SceneViewport.h"

#include "platform/core/Guard.h"
#include "platform/graphics/Stage.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>

#include <utility>

namespace Helvard::Graphics {

SceneViewport::SceneViewport(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag Qt Quick never calls `updatePaintNode`.
    setFlag(ItemHasContents);
    if (Stage* stage = Stage::Find())
        Connect(stage, &Stage::ScreenPictureChanged, this, &SceneViewport::TakePicture);
}

void SceneViewport::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    ReportSize();
}

void SceneViewport::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // The pixel ratio comes from the window, so a size set before the item had one is reported
    // here.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        ReportSize();
}

void SceneViewport::ReportSize()
{
    if (Stage* stage = Stage::Find(); stage && window() && !size().isEmpty())
        stage->SetScreenSize(size(), window()->effectiveDevicePixelRatio());
}

void SceneViewport::TakePicture()
{
    Stage& stage = Stage::Instance();
    // A picture drawn anew on the same target needs no new texture node, only the repaint below.
    if (m_picture != stage.ScreenPicture()) {
        m_picture = stage.ScreenPicture();
        m_nativeTexture = m_picture ? stage.SceneRenderer().NativeTexture(m_picture) : 0;
        m_textureChanged = true;
    }
    update();
}

QSGNode* SceneViewport::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/)
{
    // Owning the old node here deletes it on the paths that do not hand it back.
    std::unique_ptr<QSGSimpleTextureNode> node(static_cast<QSGSimpleTextureNode*>(oldNode));
    if (!m_picture)
        return nullptr;

    // The exchange stands first so that the flag is cleared even when there is no old node.
    if (std::exchange(m_textureChanged, false) || !node) {
        node = std::make_unique<QSGSimpleTextureNode>();
        // The node deletes the wrapper around the texture, but not the OpenGL texture itself,
        // which belongs to `m_picture`.
        node->setOwnsTexture(true);
        node->setTexture(QNativeInterface::QSGOpenGLTexture::fromNative(m_nativeTexture, window(), m_picture->Size()));
        node->setTextureCoordinatesTransform(QSGSimpleTextureNode::MirrorVertically);
    }
    node->setRect(boundingRect());
    // The texture's name may be the same while its pixels are new, which the scene graph cannot
    // see by itself.
    node->markDirty(QSGNode::DirtyMaterial);
    return node.release();
}

} // namespace Helvard::Graphics
