/*
 * Draws a list of items into one rectangle of the framebuffer, using depth, stencil bits and a
 * scissor box to decide what shows. A draw first sorts what the view sees into queues, then lays
 * down occluders, opaque surfaces, mirror images and blended items, each step relying on the depth
 * or stencil that earlier ones left. The steps share the GL state: each expects blending off,
 * depth and colour writes on and the less-or-equal depth test, and puts back what it changed of
 * these. Clearing sets that state up, so it belongs before the first draw.
 */
#include "platform/graphics/render/ScenePass.h"

#include "platform/graphics/ShaderNames.h"

#include <algorithm>
#include <cmath>

namespace Helvard::Graphics {

namespace {

/// Bits of the stencil buffer.
constexpr GLuint BehindOccluder = 1;
// A bit of its own, so that marking or wiping a mirror under its stencil mask leaves the occluder
// marks intact.
constexpr GLuint InsideMirror = 2;

constexpr QRectF WholePicture(-1, -1, 2, 2);

const MaterialPtr& Colorless()
{
    static const MaterialPtr Shared = std::make_shared<Material>(Shader::Stencil);
    return Shared;
}

/// The colour of a mirror where it shows nothing of the scene.
MaterialPtr EmptyImage(const FlatMirror& mirror)
{
    // Raises linear light to the power 1/2.2 for display: an untinted mirror gets 0.68, which
    // becomes about 0.84.
    const auto encoded = [](float tint) { return std::pow(tint * ScenePass::Outside, 1 / 2.2F); };
    auto material = std::make_shared<Material>(Shader::Unlit);
    material->SetVector(Property::BaseColor,
                        {encoded(mirror.tint.x()), encoded(mirror.tint.y()), encoded(mirror.tint.z()), 1});
    return material;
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
    Clear(color, m_area);
}

void ScenePass::Clear(const QColor& color, const QRect& within)
{
    // glClear obeys the scissor box and the write masks, so these are opened first. Drawing leaves
    // the stencil mask narrowed to one bit, and without the reset the other bit would survive the
    // clear.
    m_gl.glScissor(within.x(), within.y(), within.width(), within.height());
    SetColorWrites(true);
    m_gl.glDepthMask(GL_TRUE);
    m_gl.glDepthFunc(GL_LEQUAL);
    m_gl.glDisable(GL_BLEND);
    m_gl.glStencilMask(~0U);
    m_gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    SetClearColor(m_gl, color);
    m_gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    Confine(WholePicture);
}

QRect ScenePass::Reach(const View& view) const
{
    QRectF window;
    for (const DrawItem& item : m_items) {
        if ((item.layer & view.layers) != 0)
            window |= view.Footprint(item.bounds);
    }
    return PixelsOf(window & WholePicture);
}

void ScenePass::DrawBackground(const TexturePtr& picture)
{
    // What stands behind the scene is there from the first frame on.
    m_device.TextureOf(picture);
    DrawItem item;
    item.mesh = Mesh::UnitPlane();
    item.material = std::make_shared<Material>(Shader::Unlit);
    item.material->SetTexture(Property::BaseMap, picture);
    item.world.scale(2);
    // A default view has identity matrices, so world units are picture units, and the picture is 2
    // wide. Blended drawing writes no depth, so the scene drawn later is not hidden by the
    // picture.
    DrawBlended({&item}, View{}, 0);
}

void ScenePass::Draw(const View& view, LayerMask mirrorLayers)
{
    // Mirrors leave the opaque queue before it is drawn; with no mirror layers they stay in it as
    // ordinary surfaces.
    Queues queues = Sort(view, WholePicture);
    const std::vector<MirrorGroup> mirrors =
        mirrorLayers != 0 ? TakeMirrors(queues.opaque, view) : std::vector<MirrorGroup>();
    DrawOccluders(queues.occluders, view);
    DrawSurfaces(queues.opaque, view, 0);
    // Comes after the opaque surfaces, whose depth keeps hidden parts of the glass from being
    // marked. Blended items follow last, as they test depth but do not write it.
    for (const MirrorGroup& group : mirrors)
        DrawMirrorImage(group, view, mirrorLayers);
    DrawBlended(queues.blended, view, 0);
}

ScenePass::Queues ScenePass::Sort(const View& view, const QRectF& window) const
{
    Items visible;
    for (const DrawItem& item : m_items) {
        if ((item.layer & view.layers) != 0 && view.Footprint(item.bounds).intersects(window))
            visible.push_back(&item);
    }
    // Squared distance gives the same order as distance, and the stable sort keeps list order
    // among equals.
    std::ranges::stable_sort(visible, {},
                             [&](const DrawItem* item) { return (item->bounds.Center() - view.eye).lengthSquared(); });

    Queues queues;
    for (const DrawItem* item : visible) {
        switch (item->ItemShader()) {
        case Shader::Stencil: queues.occluders.push_back(item); break;
        case Shader::Main:
        case Shader::Mirror: queues.opaque.push_back(item); break;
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
    // Writes the mark only where the occluder passes the depth test; the stencil mask confines the
    // write to its one bit.
    m_gl.glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawShapes(items, Colorless(), view);
    m_gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    SetColorWrites(true);
}

void ScenePass::DrawSurfaces(const Items& items, const View& view, GLuint requiredBits)
{
    for (const DrawItem* item : items) {
        const bool avoidsOccluders = item->material->FindFloat(Property::StencilComp) == Property::StencilEqual;
        const GLuint testedBits = requiredBits | (avoidsOccluders ? BehindOccluder : 0);
        // Example: inside a mirror (2), an item that avoids occluders tests bits 3 against 2, so
        // it shows where the mirror bit is set and the occluder bit is clear. With nothing to
        // test, it always passes.
        m_gl.glStencilFunc(testedBits == 0 ? GL_ALWAYS : GL_EQUAL, static_cast<GLint>(requiredBits), testedBits);
        m_device.Draw(*item, view, m_globals);
    }
}

void ScenePass::DrawBlended(Items items, const View& view, GLuint requiredBits)
{
    // Blending needs far before near, the opposite of the sorted order. The list is taken by value
    // so that the caller's stays as it was.
    std::ranges::reverse(items);
    m_gl.glEnable(GL_BLEND);
    m_gl.glDepthMask(GL_FALSE);
    DrawSurfaces(items, view, requiredBits);
    m_gl.glDepthMask(GL_TRUE);
    m_gl.glDisable(GL_BLEND);
}

std::vector<ScenePass::MirrorGroup> ScenePass::TakeMirrors(Items& opaque, const View& view)
{
    std::vector<MirrorGroup> groups;
    Items others;
    for (const DrawItem* item : opaque) {
        const std::optional<FlatMirror> mirror = FlatMirror::Of(*item, view.eye);
        // Reads the optional without a check, so it may run only after the test for an empty one
        // below.
        const auto matches = [&](const MirrorGroup& group) { return group.mirror.Matches(*mirror); };
        if (!mirror)
            others.push_back(item);
        else if (const auto group = std::ranges::find_if(groups, matches); group != groups.end())
            group->glass.push_back(item);
        else
            groups.push_back({*mirror, {item}});
    }
    opaque = std::move(others);
    return groups;
}

/// Marks where the glass is seen, draws the mirrored scene there, and puts the glass's own depth back.
void ScenePass::DrawMirrorImage(const MirrorGroup& group, const View& view, LayerMask mirrorLayers)
{
    const Items& glass = group.glass;
    QRectF window;
    for (const DrawItem* item : glass)
        window |= view.Footprint(item->bounds);
    // Limits drawing to the box around the glass; the same window later drops items whose
    // reflection cannot touch it.
    Confine(window);

    m_gl.glStencilFunc(GL_ALWAYS, InsideMirror, 0);
    m_gl.glStencilMask(InsideMirror);
    m_gl.glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Lays down three things at once where the glass is not hidden: the fallback colour, the
    // mirror bit and the glass's depth.
    DrawShapes(glass, EmptyImage(group.mirror), view);

    m_gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Pushes the marked pixels to the farthest depth. Reflected items lie beyond the glass, and
    // its own depth would hide them.
    m_gl.glDepthRangef(1, 1);
    OverwriteDepth(glass, view);
    m_gl.glDepthRangef(0, 1);

    const View image = view.InMirror(group.mirror, mirrorLayers);
    // Mirrors are not taken out of these queues, so one seen in another is drawn as a plain
    // surface and the recursion ends here.
    const Queues queues = Sort(image, window);
    DrawSurfaces(queues.opaque, image, InsideMirror);
    DrawBlended(queues.blended, image, InsideMirror);

    // Wipes the mirror bit while the real depth goes back, so the next group starts without marks
    // and blended items behind the glass stay hidden.
    m_gl.glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    OverwriteDepth(glass, view);
    m_gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    Confine(WholePicture);
}

void ScenePass::OverwriteDepth(const Items& glass, const View& view)
{
    SetColorWrites(false);
    m_gl.glStencilFunc(GL_EQUAL, InsideMirror, InsideMirror);
    // The stencil alone decides here: new depth must replace the old whether it is nearer or
    // farther.
    m_gl.glDepthFunc(GL_ALWAYS);
    DrawShapes(glass, Colorless(), view);
    m_gl.glDepthFunc(GL_LEQUAL);
    SetColorWrites(true);
}

void ScenePass::DrawShapes(const Items& items, const MaterialPtr& material, const View& view)
{
    for (const DrawItem* item : items) {
        DrawItem shape = *item;
        shape.material = material;
        m_device.Draw(shape, view, m_globals);
    }
}

void ScenePass::SetColorWrites(bool on)
{
    const GLboolean flag = on ? GL_TRUE : GL_FALSE;
    m_gl.glColorMask(flag, flag, flag, flag);
}

void ScenePass::Confine(const QRectF& window)
{
    const QRect box = PixelsOf(window);
    m_gl.glScissor(box.x(), box.y(), box.width(), box.height());
}

QRect ScenePass::PixelsOf(const QRectF& window) const
{
    if (window.isEmpty())
        return {};
    const QSizeF half = QSizeF(m_area.size()) / 2;
    // Maps -1..1 onto the area: with x 100 and width 800, a window from -0.5 to 0.5 covers pixels
    // 300 to 700. Rounding goes outwards to keep partly covered pixels, and the area cuts off the
    // excess.
    const QRectF pixels(m_area.x() + (window.x() + 1) * half.width(), m_area.y() + (window.y() + 1) * half.height(),
                        window.width() * half.width(), window.height() * half.height());
    return pixels.toAlignedRect() & m_area;
}

} // namespace Helvard::Graphics
