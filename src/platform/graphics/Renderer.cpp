/*
 * Draws scenes into render targets, images and cube faces through one GPU device. Before drawing
 * for real, `TryPrograms` plays the same draw calls into a tiny target; if that trial fails, the
 * caller leaves what was drawn earlier in place and can try again in a later call. The calls that
 * must deliver a result at once switch the device to uploading everything, which skips the trial.
 * The device's sample count is shared state, set by `TryPrograms` ahead of the drawing that
 * follows.
 */
#include "platform/graphics/Renderer.h"

#include "platform/graphics/render/DrawList.h"
#include "platform/graphics/render/GpuDevice.h"
#include "platform/graphics/render/ScenePass.h"

#include <QScopeGuard>

#include <cmath>
#include <stdexcept>

namespace Helvard::Graphics {

namespace {

/// `ScenePass::Outside` as color.glsl encodes it for a cube.
QColor OutsideInCube()
{
    // Squaring the level and multiplying by 4 gives `Outside` back.
    const float level = std::sqrt(ScenePass::Outside / 4);
    return QColor::fromRgbF(level, level, level);
}

const GpuTexture& ActivateTarget(GpuDevice& device, const TexturePtr& target)
{
    // Checked before the device is touched, so a wrong texture changes nothing there.
    if (!target || target->TextureKind() != Texture::Kind::RenderTarget)
        throw std::invalid_argument("The texture is not a render target");
    device.Activate();
    return device.TextureOf(target);
}

/// The camera's viewport in OpenGL's pixels, whose rows count from the bottom.
QRect AreaOf(const Camera& camera, QSize targetSize)
{
    const QRectF area = camera.ViewportOn(targetSize);
    // Rounds the edges and not the size, so viewports that share an edge neither overlap nor leave
    // a gap. The corners of a `QRect` are inclusive, hence the -1: in a target 100 high, a
    // viewport from 0 to 50 covers rows 50 to 99.
    return {QPoint(qRound(area.left()), targetSize.height() - qRound(area.bottom())),
            QPoint(qRound(area.right()) - 1, targetSize.height() - qRound(area.top()) - 1)};
}

} // namespace

Renderer::Renderer() : m_device(std::make_unique<GpuDevice>()) {}

Renderer::~Renderer() = default;

void Renderer::Render(const Scene& scene, const Camera& camera, const TexturePtr& target)
{
    const GpuTexture& surface = ActivateTarget(*m_device, target);
    // Items that only the mirror shows have to be collected too; `Draw` is told which layers those
    // are.
    const DrawList items = CollectDrawItems(scene, camera.layers | camera.mirrorLayers);
    const QRect area = AreaOf(camera, target->Size());
    const View view = View::Of(camera, target->Size());
    // Shared by the trial and the real pass, so that the trial meets the same draw calls.
    const auto drawScene = [&](ScenePass& pass) {
        if (camera.background)
            pass.DrawBackground(camera.background);
        pass.Draw(view, camera.mirrorLayers);
    };
    const bool tried = TryPrograms(items, scene.Globals(), target->Samples(), [&](ScenePass& pass) {
        pass.Clear(camera.clearColor);
        drawScene(pass);
    });

    // A target that has never been drawn on shows at least the camera's colour.
    if (!tried && surface.HasBeenDrawnOn())
        return;
    // From here on the target is changed, which is why the early return comes first.
    surface.BeginDrawing();
    ScenePass pass(*m_device, items, scene.Globals(), area);
    // Clearing and resolving a multisampled picture cost in proportion to its pixels, so both keep to those that the
    // scene can reach; the rest is given the camera's colour as the picture is resolved.
    QRect drawn;
    if (tried) {
        // A background can colour any pixel of the viewport, so then the whole area counts as
        // drawn. When the trial failed, `drawn` stays empty and the picture is the camera's colour
        // alone.
        drawn = camera.background || !surface.IsMultisampled() ? area : pass.Reach(view);
        pass.Clear(camera.clearColor, drawn);
        drawScene(pass);
    } else {
        pass.Clear(camera.clearColor);
    }
    surface.EndDrawing(area, drawn, camera.clearColor);
}

QImage Renderer::ReadBack(const TexturePtr& target)
{
    return ActivateTarget(*m_device, target).ReadBack();
}

QImage Renderer::RenderToImage(const Scene& scene, const Camera& camera, QSize size, int samples)
{
    const TexturePtr target = Texture::RenderTarget(size, samples);
    // Makes `TryPrograms` answer true at once, so the picture is drawn in this very call.
    m_device->SetUploadingAll(true);
    // Puts the device back even when `Render` throws, as it does for a bad target.
    const auto restore = qScopeGuard([this] { m_device->SetUploadingAll(false); });
    Render(scene, camera, target);
    return ReadBack(target).convertToFormat(QImage::Format_RGBA8888);
}

// Draws one face of a cube as seen from `position`, with every layer and no mirror. False means
// that a picture was not uploaded or the trial failed; the face is then left as it was, and the
// call can be repeated.
bool Renderer::RenderCubeFace(const Scene& scene, const TexturePtr& cube, QVector3D position, int face)
{
    if (!cube || cube->TextureKind() != Texture::Kind::Cube)
        throw std::invalid_argument("The texture is not a cube");
    m_device->Activate();
    const DrawList items = CollectDrawItems(scene, ~LayerMask{0});
    bool arrived = true;
    for (const DrawItem& item : items) {
        for (const auto& [name, texture] : item.material->Textures()) {
            // `Upload` stands on the left so that it runs for each picture, even after one has
            // failed. The other way round, the first failure would keep the rest from being asked
            // for.
            if (texture && texture->TextureKind() == Texture::Kind::Picture)
                arrived = m_device->Upload(texture) && arrived;
        }
    }
    if (!arrived)
        return false;
    const View view = View::OfCubeFace(position, face);
    if (!TryPrograms(items, scene.Globals(), 1, [&](ScenePass& pass) { pass.Draw(view, 0); }))
        return false;

    const GpuTexture& surface = m_device->TextureOf(cube);
    m_device->SetSamples(1);
    surface.BeginFace(face);
    // Made only after the trial, since the trial uses a pass and a target of its own.
    ScenePass pass(*m_device, items, scene.Globals(), {{}, cube->Size()});
    pass.Clear(OutsideInCube());
    pass.Draw(view, 0);
    // Comes last because the smaller levels are derived from the finished face.
    surface.MakeFaceMipmaps(face);
    return true;
}

TexturePtr Renderer::RenderCube(const Scene& scene, QVector3D position, int edge)
{
    TexturePtr cube = Texture::Cube(edge);
    m_device->SetUploadingAll(true);
    const auto restore = qScopeGuard([this] { m_device->SetUploadingAll(false); });
    for (int face = 0; face < Texture::CubeFaces; ++face)
        RenderCubeFace(scene, cube, position, face);
    return cube;
}

// Plays `draw` into a small target and reports whether the device passed the trial. The result
// decides if the caller may go on to draw for real.
bool Renderer::TryPrograms(const DrawList& items, const ShaderValues& globals, int samples,
                           const std::function<void(ScenePass&)>& draw)
{
    constexpr QSize TrialSize(4, 4);
    // Stands before the early return, as the caller's own drawing needs the sample count in either
    // case.
    m_device->SetSamples(samples);
    if (m_device->UploadingAll())
        return true;
    // One target per sample count, made at first use and kept for later trials.
    TexturePtr& trial = m_trialTargets[samples];
    if (!trial)
        trial = Texture::RenderTarget(TrialSize, samples);
    m_device->TextureOf(trial).BeginDrawing();
    m_device->BeginTrial();
    ScenePass pass(*m_device, items, globals, {{}, TrialSize});
    draw(pass);
    const bool tried = m_device->EndTrial();
    // Set again after the trial, so the real drawing starts from the count that was asked for.
    m_device->SetSamples(samples);
    return tried;
}

void Renderer::Finish()
{
    m_device->Activate();
    // Blocks until the GPU has carried out all commands given so far.
    m_device->Gl().glFinish();
}

void Renderer::EndFrame()
{
    m_device->EndFrame();
}

bool Renderer::MapsWaiting() const
{
    return m_device->LeftMapsOut();
}

unsigned Renderer::NativeTexture(const TexturePtr& target)
{
    // The name belongs to the device's texture, so the caller must not delete it.
    return ActivateTarget(*m_device, target).Name();
}

} // namespace Helvard::Graphics
