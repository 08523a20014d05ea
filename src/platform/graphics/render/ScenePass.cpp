#include "platform/graphics/render/ScenePass.h"

#include "platform/graphics/ShaderNames.h"

#include <algorithm>
#include <cmath>

namespace Helvard::Graphics {

namespace {

/// Bits of the stencil buffer.
constexpr GLuint BehindOccluder = 1;
constexpr GLuint InsideMirror = 2;

constexpr QRectF WholePicture(-1, -1, 2, 2);

Plane PlaneOf(const DrawItem& mirror)
{
    const Vertex& vertex = mirror.mesh->Vertices()[mirror.mesh->SlotTriangles()[mirror.slot].front()];
    const QVector3D normal = mirror.world.inverted().transposed().mapVector(vertex.normal).normalized();
    return {normal, QVector3D::dotProduct(normal, mirror.world.map(vertex.position))};
}

bool Coincide(const Plane& a, const Plane& b)
{
    return QVector3D::dotProduct(a.normal, b.normal) > 0.9999F && std::abs(a.distance - b.distance) < 0.001F;
}

} // namespace

ScenePass::ScenePass(GpuDevice& device, const DrawList& items, const ShaderValues& globals, const QRect& area)
    : m_device(device), m_gl(device.Gl()), m_items(items), m_globals(globals), m_area(area)
{
    m_gl.glViewport(area.x(), area.y(), area.width(), area.height());
    Confine(WholePicture);
}

void ScenePass::Clear(const QColor& color)
{
    const float alpha = color.alphaF();
    SetColorWrites(true);
    m_gl.glDepthMask(GL_TRUE);
    m_gl.glDepthFunc(GL_LEQUAL);
    m_gl.glDisable(GL_BLEND);
    m_gl.glStencilMask(~0U);
    m_gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    m_gl.glClearColor(color.redF() * alpha, color.greenF() * alpha, color.blueF() * alpha, alpha);
    m_gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ScenePass::DrawBackground(const TexturePtr& picture)
{
    DrawItem item;
    item.mesh = Mesh::UnitPlane();
    item.material = std::make_shared<Material>(Shader::Unlit);
    item.material->SetTexture(Property::BaseMap, picture);
    item.world.scale(2);
    DrawBlended({&item}, View{}, 0);
}

void ScenePass::Draw(const View& view, LayerMask mirrorLayers)
{
    const Queues queues = Sort(view, WholePicture);
    DrawOccluders(queues.occluders, view);
    DrawSurfaces(queues.opaque, view, 0);
    if (mirrorLayers == 0)
        DrawSurfaces(queues.mirrors, view, 0);
    else
        DrawMirrors(queues.mirrors, view, mirrorLayers);
    DrawBlended(queues.blended, view, 0);
}

ScenePass::Queues ScenePass::Sort(const View& view, const QRectF& window) const
{
    Items visible;
    for (const DrawItem& item : m_items) {
        if ((item.layer & view.layers) != 0 && view.Footprint(item.bounds).intersects(window))
            visible.push_back(&item);
    }
    std::ranges::stable_sort(visible, {},
                             [&](const DrawItem* item) { return (item->bounds.Center() - view.eye).lengthSquared(); });

    Queues queues;
    for (const DrawItem* item : visible) {
        switch (item->ItemShader()) {
        case Shader::Stencil: queues.occluders.push_back(item); break;
        case Shader::Main: queues.opaque.push_back(item); break;
        case Shader::Mirror: queues.mirrors.push_back(item); break;
        case Shader::Transparent:
        case Shader::Unlit: queues.blended.push_back(item); break;
        }
    }
    return queues;
}

void ScenePass::DrawOccluders(const Items& items, const View& view)
{
    SetColorWrites(false);
    m_gl.glStencilFunc(GL_ALWAYS, BehindOccluder, 0);
    m_gl.glStencilMask(BehindOccluder);
    m_gl.glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawAll(items, view);
    m_gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    SetColorWrites(true);
}

void ScenePass::DrawSurfaces(const Items& items, const View& view, GLuint requiredBits)
{
    for (const DrawItem* item : items) {
        const bool avoidsOccluders = item->material->FindFloat(Property::StencilComp) == Property::StencilEqual;
        const GLuint testedBits = requiredBits | (avoidsOccluders ? BehindOccluder : 0);
        m_gl.glStencilFunc(testedBits == 0 ? GL_ALWAYS : GL_EQUAL, static_cast<GLint>(requiredBits), testedBits);
        m_device.Draw(*item, view, m_globals);
    }
}

void ScenePass::DrawBlended(Items items, const View& view, GLuint requiredBits)
{
    std::ranges::reverse(items);
    m_gl.glEnable(GL_BLEND);
    m_gl.glDepthMask(GL_FALSE);
    DrawSurfaces(items, view, requiredBits);
    m_gl.glDepthMask(GL_TRUE);
    m_gl.glDisable(GL_BLEND);
}

void ScenePass::DrawMirrors(Items mirrors, const View& view, LayerMask mirrorLayers)
{
    while (!mirrors.empty()) {
        const Plane plane = PlaneOf(*mirrors.back());
        const auto sharing = std::partition(mirrors.begin(), mirrors.end() - 1,
                                            [&](const DrawItem* item) { return !Coincide(PlaneOf(*item), plane); });
        if (plane.SignedDistance(view.eye) > 0)
            DrawMirrorImage({sharing, mirrors.end()}, plane, view, mirrorLayers);
        mirrors.erase(sharing, mirrors.end());
    }
}

/// Marks where the glass is seen, draws the mirrored scene there, and puts the glass's own depth back.
void ScenePass::DrawMirrorImage(const Items& glass, const Plane& plane, const View& view, LayerMask mirrorLayers)
{
    QRectF window;
    for (const DrawItem* item : glass)
        window |= view.Footprint(item->bounds);
    Confine(window);

    m_gl.glStencilFunc(GL_ALWAYS, InsideMirror, 0);
    m_gl.glStencilMask(InsideMirror);
    m_gl.glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawAll(glass, view);

    m_gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    m_gl.glDepthRangef(1, 1);
    OverwriteDepth(glass, view);
    m_gl.glDepthRangef(0, 1);

    const View image = view.InMirror(plane, mirrorLayers);
    const Queues queues = Sort(image, window);
    DrawSurfaces(queues.opaque, image, InsideMirror);
    DrawSurfaces(queues.mirrors, image, InsideMirror);
    DrawBlended(queues.blended, image, InsideMirror);

    m_gl.glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    OverwriteDepth(glass, view);
    m_gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    Confine(WholePicture);
}

void ScenePass::OverwriteDepth(const Items& glass, const View& view)
{
    const auto colorless = std::make_shared<Material>(Shader::Stencil);
    SetColorWrites(false);
    m_gl.glStencilFunc(GL_EQUAL, InsideMirror, InsideMirror);
    m_gl.glDepthFunc(GL_ALWAYS);
    for (const DrawItem* item : glass) {
        DrawItem shape = *item;
        shape.material = colorless;
        m_device.Draw(shape, view, m_globals);
    }
    m_gl.glDepthFunc(GL_LEQUAL);
    SetColorWrites(true);
}

void ScenePass::DrawAll(const Items& items, const View& view)
{
    for (const DrawItem* item : items)
        m_device.Draw(*item, view, m_globals);
}

void ScenePass::SetColorWrites(bool on)
{
    const GLboolean flag = on ? GL_TRUE : GL_FALSE;
    m_gl.glColorMask(flag, flag, flag, flag);
}

void ScenePass::Confine(const QRectF& window)
{
    const QSizeF half = QSizeF(m_area.size()) / 2;
    const QRectF pixels(m_area.x() + (window.x() + 1) * half.width(), m_area.y() + (window.y() + 1) * half.height(),
                        window.width() * half.width(), window.height() * half.height());
    const QRect box = pixels.toAlignedRect() & m_area;
    m_gl.glScissor(box.x(), box.y(), box.width(), box.height());
}

} // namespace Helvard::Graphics
