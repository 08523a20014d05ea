#pragma once

#include "platform/graphics/Camera.h"
#include "platform/graphics/Scene.h"
#include "platform/graphics/Texture.h"

#include <QImage>
#include <QSize>

#include <memory>

namespace Helvard::Graphics {

class GpuDevice;

/// Draws scenes with OpenGL ES 3.0, or else OpenGL 3.3, in a context of its own: it needs a `QGuiApplication` but no
/// window. Main thread only. Pictures are sRGB with premultiplied alpha.
class Renderer {
public:
    /// Throws `std::runtime_error` when the system offers neither version.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws the camera's viewport of a `Texture::RenderTarget`.
    void Render(const Scene& scene, const Camera& camera, const TexturePtr& target);
    /// What was last drawn on a render target.
    QImage ReadBack(const TexturePtr& target);
    /// Draws one picture and reads it back, with straight alpha.
    QImage RenderToImage(const Scene& scene, const Camera& camera, QSize size, int samples = 4);

    /// Draws all that surrounds `position`, hidden walls included, for `Global::Reflection`.
    TexturePtr RenderCube(const Scene& scene, QVector3D position, int edge = 256);

    /// Waits until all drawing is done, so that other contexts see it, and frees what nobody holds any more.
    void Finish();
    /// The OpenGL name of a render target, for contexts that share with the global one.
    unsigned NativeTexture(const TexturePtr& target);

private:
    std::unique_ptr<GpuDevice> m_device;
};

} // namespace Helvard::Graphics
