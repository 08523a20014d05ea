#pragma once

#include "platform/graphics/Camera.h"
#include "platform/graphics/Scene.h"
#include "platform/graphics/Texture.h"

#include <QImage>
#include <QSize>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Helvard::Graphics {

class GpuDevice;
class ScenePass;
struct DrawItem;
using DrawList = std::vector<DrawItem>;

/// Draws scenes with OpenGL ES 3.0, or else OpenGL 3.3, in a context of its own: it needs a `QGuiApplication` but no
/// window. Main thread only. Pictures are sRGB with premultiplied alpha.
class Renderer {
public:
    /// Throws `std::runtime_error` when the system offers neither version.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws the camera's viewport of a `Texture::RenderTarget`. Pictures reach video memory a few a frame, and until
    /// one has, a material draws as it does without that map. Shader programs are tried on a small target a few a
    /// frame, and until all that the picture needs have been, the target keeps what it showed. See `MapsWaiting`.
    void Render(const Scene& scene, const Camera& camera, const TexturePtr& target);
    /// What was last drawn on a render target.
    QImage ReadBack(const TexturePtr& target);
    /// Draws one picture, with all its maps, and reads it back, with straight alpha.
    QImage RenderToImage(const Scene& scene, const Camera& camera, QSize size, int samples = 4);

    /// Draws one face of a `Texture::Cube`, in OpenGL's order, with all that surrounds `position`, hidden walls
    /// included, for `Global::Reflection`. False, having drawn nothing, while the scene's pictures are still on their
    /// way to video memory: a later frame draws the face.
    bool RenderCubeFace(const Scene& scene, const TexturePtr& cube, QVector3D position, int face);
    /// All six faces at once, with all the maps.
    TexturePtr RenderCube(const Scene& scene, QVector3D position, int edge = 256);

    /// Waits until all drawing is done, so that other contexts see it, and frees what nobody holds any more.
    void Finish();
    /// Ends a frame's drawing: the next frame may send pictures to video memory again.
    void EndFrame();
    /// Whether the last frame drew without a map that was still on its way, or left a picture as it was for programs
    /// still to be tried, so that its pictures are to be drawn again.
    bool MapsWaiting() const;
    /// The OpenGL name of a render target, for contexts that share with the global one.
    unsigned NativeTexture(const TexturePtr& target);

private:
    /// Draws, on a small target of the same kind, with the programs that have not drawn yet. False while some are left.
    bool TryPrograms(const DrawList& items, const ShaderValues& globals, int samples,
                     const std::function<void(ScenePass&)>& draw);

    std::unique_ptr<GpuDevice> m_device;
    std::map<int, TexturePtr> m_trialTargets;
};

} // namespace Helvard::Graphics
