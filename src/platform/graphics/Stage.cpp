/*
 * Draws the enabled cameras once a frame, but only if something they show has changed. Each frame
 * it gathers a `Sight` for every enabled camera that is not paused and compares the list with the
 * last one; a single difference, or maps still waiting, redraws them all. Cameras without a target
 * share one screen picture, which is set aside when the last of them goes and taken up again if
 * the size still fits. The change signal follows `Finish`, so that listeners find completed
 * drawing.
 */
#include "platform/graphics/Stage.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"
#include "platform/graphics/render/DrawList.h"

#include <algorithm>

namespace Helvard::Graphics {

/// All that decides a camera's picture.
struct Stage::Sight {
    DrawList items;
    std::uint64_t globalsRevision = 0;
    QMatrix4x4 view;
    QMatrix4x4 projection;
    QRectF viewport;
    LayerMask layers = 0;
    QColor clearColor;
    TexturePtr background;
    TexturePtr target;
    QSize size;

    // Textures compare by pointer, so another texture counts as a change even when its pixels are
    // equal.
    bool operator==(const Sight&) const = default;
};

Stage::Stage()
{
    // The device's first resolve of a multisampled picture can take the better part of a frame, so it is made here,
    // before there are frames.
    m_renderer.Render(m_world, Camera(), Texture::RenderTarget({4, 4}, ScreenSamples));
    m_renderer.Finish();
    Connect(&FrameLoop::Instance(), &FrameLoop::Render, this, &Stage::DrawFrame);
}

Stage::~Stage() = default;

void Stage::SetScreenSize(QSizeF size, qreal pixelRatio)
{
    // Only stored: the next frame's sights carry the new size and so cause the redraw. 390 by 844
    // at a ratio of 3 becomes 1170 by 2532 pixels.
    m_screenSize = size;
    m_pixelRatio = pixelRatio;
}

void Stage::DrawFrame()
{
    DrawChanges();
    // Needed even when nothing was drawn, for it lets the next frame send pictures to video memory
    // again.
    m_renderer.EndFrame();
}

void Stage::DrawChanges()
{
    std::vector<QPointer<StageCamera>> cameras = EnabledCameras();
    // Paused cameras still count here, so pausing the only screen camera keeps its picture. With
    // no cameras at all the test holds too, and the picture goes.
    if (m_screenPicture && std::ranges::all_of(cameras, [](const auto& camera) { return camera->target != nullptr; })) {
        m_keptScreenPicture = std::exchange(m_screenPicture, nullptr);
        emit ScreenPictureChanged();
    }

    std::erase_if(cameras, [](const auto& camera) { return camera->paused; });
    std::vector<Sight> sights;
    sights.reserve(cameras.size());
    for (const auto& camera : cameras)
        sights.push_back(SightOf(*camera));
    if (sights == m_lastSights && !m_renderer.MapsWaiting())
        return;

    // Stored as they were before drawing, so a change that a slot makes during the drawing below
    // shows up as a difference in the next frame.
    m_lastSights = std::move(sights);
    for (const auto& camera : cameras) {
        // A slot of an earlier camera's signals may have destroyed this one.
        if (camera)
            Draw(*camera);
    }
    m_renderer.Finish();
    // Sent even if the picture is the same object, as its pixels are new.
    if (!cameras.empty() && m_screenPicture)
        emit ScreenPictureChanged();
}

std::vector<QPointer<StageCamera>> Stage::EnabledCameras()
{
    // Destroyed cameras have left null pointers behind.
    std::erase(m_cameras, nullptr);
    std::vector<QPointer<StageCamera>> cameras = m_cameras;
    std::erase_if(cameras, [](const auto& camera) { return !camera->enabled; });
    // Stable, so cameras of each group draw in the order in which they were added.
    std::stable_partition(cameras.begin(), cameras.end(), [](const auto& camera) { return camera->target != nullptr; });
    return cameras;
}

Stage::Sight Stage::SightOf(const StageCamera& camera) const
{
    const QSize size = camera.target ? camera.target->Size() : ScreenPixels();
    // Items seen only through mirrors count as well, so that a change to them redraws the camera.
    return {.items = CollectDrawItems(m_world, camera.layers | camera.mirrorLayers),
            .globalsRevision = m_world.Globals().Revision(),
            .view = camera.ViewMatrix(),
            .projection = camera.ProjectionMatrix(size),
            .viewport = camera.viewport,
            .layers = camera.layers,
            .clearColor = camera.clearColor,
            .background = camera.background,
            .target = camera.target,
            .size = size};
}

void Stage::Draw(StageCamera& camera)
{
    // The first screen camera after a change of size replaces the picture, and the others of that
    // frame draw on the new one.
    if (!camera.target && (!m_screenPicture || m_screenPicture->Size() != ScreenPixels()))
        m_screenPicture = TakeScreenPicture(camera);
    // Slots may still change the scene here, and this very picture shows it.
    emit camera.OnCameraPreRender();
    m_renderer.Render(m_world, camera, camera.target ? camera.target : m_screenPicture);
    emit camera.OnCameraPostRender();
}

TexturePtr Stage::TakeScreenPicture(const StageCamera& camera)
{
    // The kept picture is given up in either case, so one of the wrong size is not held any
    // longer.
    TexturePtr picture = std::exchange(m_keptScreenPicture, nullptr);
    if (!picture || picture->Size() != ScreenPixels())
        return Texture::RenderTarget(ScreenPixels(), ScreenSamples);
    // What it showed before must not stand in while the camera's own picture waits for its programs.
    Camera clearing;
    // An empty scene leaves nothing on the picture but the camera's clear colour.
    clearing.clearColor = camera.clearColor;
    m_renderer.Render(m_nothing, clearing, picture);
    return picture;
}

} // namespace Helvard::Graphics
