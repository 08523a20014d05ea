#pragma once

#include "platform/graphics/render/DrawList.h"
#include "platform/graphics/render/GlContext.h"
#include "platform/graphics/render/GpuMesh.h"
#include "platform/graphics/render/ShaderProgram.h"

#include <map>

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

    /// Draws with whatever depth, stencil and blend state is in force.
    void Draw(const DrawItem& item, const View& view, const ShaderValues& globals);

private:
    GlContext m_context;
    GpuCache<Mesh, GpuMesh> m_meshes{Gl()};
    GpuTextures m_textures{Gl()};
    std::map<ShaderVariant, ShaderProgram> m_programs;
    GLuint m_edgeSampler = 0;
};

} // namespace Helvard::Graphics
