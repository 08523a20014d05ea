#pragma once

#include "platform/graphics/render/DrawList.h"
#include "platform/graphics/render/GlContext.h"
#include "platform/graphics/render/GpuMesh.h"
#include "platform/graphics/render/ShaderProgram.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

namespace Helvard::Graphics {

/// The context and all that lives in it.
class GpuDevice {
public:
    GpuDevice();
    ~GpuDevice();
    Q_DISABLE_COPY_MOVE(GpuDevice)

    /// Makes the context current and frees what nobody holds any more. Throws when the context has been lost.
    void Activate();

    QOpenGLExtraFunctions& Gl() const { return m_context.Functions(); }
    const GpuTexture& TextureOf(const TexturePtr& texture) { return m_textures.Get(texture); }

    /// Whether a picture is in video memory, sending it there when this frame's allowance has room for it, or when it
    /// is the first of the frame. Pictures of a screenful sent at once would hold the frame up.
    bool Upload(const TexturePtr& picture);
    /// True puts off no picture, for drawings that are kept.
    void SetUploadingAll(bool all) { m_uploadingAll = all; }
    bool UploadingAll() const { return m_uploadingAll; }
    /// Gives the next frame its allowance of uploads.
    void EndFrame();
    /// Whether the last frame drew a material without a map that was still on its way to video memory.
    bool LeftMapsOut() const { return m_leftOutLastFrame; }

    /// Draws with whatever depth, stencil and blend state is in force. A map still on its way to video memory is
    /// drawn as one that is not there yet.
    void Draw(const DrawItem& item, const View& view, const ShaderValues& globals);

    /// The samples of the target that is drawn on, which change how a program draws.
    void SetSamples(int samples) { m_samples = samples; }
    /// Until `EndTrial`, `Draw` draws only with programs that have not drawn on such a target before, and only with as
    /// many a frame as `FirstDrawAllowance`: the first draw with a program can take a large part of a frame.
    void BeginTrial() { m_trying = true; }
    /// False when some programs were left for a later frame.
    bool EndTrial();

    /// Programs that may draw for the first time in one frame.
    static constexpr std::size_t FirstDrawAllowance = 2;

    /// Bytes of pictures, mipmaps included, that go to video memory in one frame.
    static constexpr qsizetype UploadAllowance = 4 << 20;

private:
    std::optional<Material> WithoutWaitingMaps(const Material& material);

    GlContext m_context;
    GpuCache<Mesh, GpuMesh> m_meshes{Gl()};
    GpuTextures m_textures{Gl()};
    std::map<ShaderVariant, ShaderProgram> m_programs;
    GLuint m_edgeSampler = 0;
    qsizetype m_uploaded = 0;
    bool m_uploadingAll = false;
    bool m_leftOut = false;
    bool m_leftOutLastFrame = false;
    using FirstDraw = std::pair<ShaderVariant, int>;
    std::set<FirstDraw> m_drawn;
    std::set<FirstDraw> m_triedThisFrame;
    int m_samples = 1;
    bool m_trying = false;
    bool m_programsWaiting = false;
};

} // namespace Helvard::Graphics
