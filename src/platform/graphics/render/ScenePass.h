#pragma once

#include "platform/graphics/render/DrawList.h"
#include "platform/graphics/render/GpuDevice.h"
#include "platform/graphics/render/View.h"

#include <QColor>
#include <QRect>

#include <vector>

namespace Helvard::Graphics {

/// Draws a scene into an area of the bound framebuffer, in the order that its shaders need.
class ScenePass {
public:
    /// What reflections show through an opening in the car: a pale room, in linear light.
    static constexpr float Outside = 0.68F;

    /// `area` is in pixels, with y up.
    ScenePass(GpuDevice& device, const DrawList& items, const ShaderValues& globals, const QRect& area);

    /// Clears the whole area, or only `within` it.
    void Clear(const QColor& color);
    void Clear(const QColor& color, const QRect& within);
    /// The pixels that drawing the view can reach: no item that it sees lies outside.
    QRect Reach(const View& view) const;
    void DrawBackground(const TexturePtr& picture);
    /// Mirrors show the `mirrorLayers`; with none, they show the reflection cube like any polished surface.
    void Draw(const View& view, LayerMask mirrorLayers);

private:
    using Items = std::vector<const DrawItem*>;

    struct MirrorGroup {
        FlatMirror mirror;
        Items glass;
    };

    /// The items that a view sees, by how they are drawn, each list from near to far.
    struct Queues {
        Items occluders;
        Items opaque;
        Items blended;
    };

    Queues Sort(const View& view, const QRectF& window) const;
    void DrawOccluders(const Items& items, const View& view);
    void DrawSurfaces(const Items& items, const View& view, GLuint requiredBits);
    void DrawBlended(Items items, const View& view, GLuint requiredBits);
    static std::vector<MirrorGroup> TakeMirrors(Items& opaque, const View& view);
    void DrawMirrorImage(const MirrorGroup& group, const View& view, LayerMask mirrorLayers);
    void OverwriteDepth(const Items& glass, const View& view);
    void DrawShapes(const Items& items, const MaterialPtr& material, const View& view);
    void SetColorWrites(bool on);
    void Confine(const QRectF& window);
    /// The pixels of the area in a window of the picture, which runs from -1 to 1.
    QRect PixelsOf(const QRectF& window) const;

    GpuDevice& m_device;
    QOpenGLExtraFunctions& m_gl;
    const DrawList& m_items;
    const ShaderValues& m_globals;
    QRect m_area;
};

} // namespace Helvard::Graphics
