#include "platform/graphics/Renderer.h"

#include "platform/graphics/render/DrawList.h"
#include "platform/graphics/render/GpuDevice.h"
#include "platform/graphics/render/ScenePass.h"

#include <cmath>
#include <stdexcept>

namespace Helvard::Graphics {

namespace {

/// `ScenePass::Outside` as color.glsl encodes it for a cube.
QColor OutsideInCube()
{
    const float level = std::sqrt(ScenePass::Outside / 4);
    return QColor::fromRgbF(level, level, level);
}

const GpuTexture& ActivateTarget(GpuDevice& device, const TexturePtr& target)
{
    if (!target || target->TextureKind() != Texture::Kind::RenderTarget)
        throw std::invalid_argument("The texture is not a render target");
    device.Activate();
    return device.TextureOf(target);
}

/// The camera's viewport in OpenGL's pixels, whose rows count from the bottom.
QRect AreaOf(const Camera& camera, QSize targetSize)
{
    const QRectF area = camera.ViewportOn(targetSize);
    return {QPoint(qRound(area.left()), targetSize.height() - qRound(area.bottom())),
            QPoint(qRound(area.right()) - 1, targetSize.height() - qRound(area.top()) - 1)};
}

} // namespace

Renderer::Renderer() : m_device(std::make_unique<GpuDevice>()) {}

Renderer::~Renderer() = default;

void Renderer::Render(const Scene& scene, const Camera& camera, const TexturePtr& target)
{
    const GpuTexture& surface = ActivateTarget(*m_device, target);
    const DrawList items = CollectDrawItems(scene, camera.layers | camera.mirrorLayers);
    const QRect area = AreaOf(camera, target->Size());

    surface.BeginDrawing();
    ScenePass pass(*m_device, items, scene.Globals(), area);
    pass.Clear(camera.clearColor);
    if (camera.background)
        pass.DrawBackground(camera.background);
    pass.Draw(View::Of(camera, target->Size()), camera.mirrorLayers);
    surface.EndDrawing(area);
}

QImage Renderer::ReadBack(const TexturePtr& target)
{
    return ActivateTarget(*m_device, target).ReadBack();
}

QImage Renderer::RenderToImage(const Scene& scene, const Camera& camera, QSize size, int samples)
{
    const TexturePtr target = Texture::RenderTarget(size, samples);
    Render(scene, camera, target);
    return ReadBack(target).convertToFormat(QImage::Format_RGBA8888);
}

TexturePtr Renderer::RenderCube(const Scene& scene, QVector3D position, int edge)
{
    constexpr int Faces = 6;
    m_device->Activate();
    TexturePtr cube = Texture::Cube(edge);
    const GpuTexture& surface = m_device->TextureOf(cube);
    const DrawList items = CollectDrawItems(scene, ~LayerMask{0});
    for (int face = 0; face < Faces; ++face) {
        surface.BeginFace(face);
        ScenePass pass(*m_device, items, scene.Globals(), {{}, cube->Size()});
        pass.Clear(OutsideInCube());
        pass.Draw(View::OfCubeFace(position, face), 0);
    }
    surface.GenerateMipmaps();
    return cube;
}

void Renderer::Finish()
{
    m_device->Activate();
    m_device->Gl().glFinish();
}

unsigned Renderer::NativeTexture(const TexturePtr& target)
{
    return ActivateTarget(*m_device, target).Name();
}

} // namespace Helvard::Graphics
