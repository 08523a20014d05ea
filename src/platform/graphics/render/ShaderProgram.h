#pragma once

#include "platform/graphics/Material.h"
#include "platform/graphics/render/GpuCache.h"
#include "platform/graphics/render/GpuTexture.h"
#include "platform/graphics/render/ShaderVariant.h"
#include "platform/graphics/render/View.h"

#include <QOpenGLShaderProgram>

#include <string>
#include <vector>

namespace Helvard::Graphics {

using GpuTextures = GpuCache<Texture, GpuTexture>;

/// A linked shader variant. Its inputs are found by name: in the material, then in the scene's globals, then among
/// the defaults. Those that begin with "u" are the renderer's own.
class ShaderProgram {
public:
    /// Throws `std::runtime_error` with the compiler's report.
    ShaderProgram(QOpenGLExtraFunctions& gl, const ShaderVariant& variant, bool es);

    /// Makes this the program that draws. `edgeSampler` serves the maps that must not wrap round.
    void Use(const View& view, const Material& material, const ShaderValues& globals, GpuTextures& textures,
             GLuint edgeSampler);
    void SetWorld(const QMatrix4x4& world);

private:
    struct Input {
        std::string name;
        GLint location = -1;
        GLenum type = GL_NONE;
    };

    QOpenGLExtraFunctions& m_gl;
    QOpenGLShaderProgram m_program;
    std::vector<Input> m_numbers;
    std::vector<Input> m_textures;
};

} // namespace Helvard::Graphics
