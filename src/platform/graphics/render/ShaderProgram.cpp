/*
 * Builds a GL program from a shader variant and feeds its inputs by name. The constructor asks the
 * linked program which uniforms it has and sorts them into numbers and textures; each use then
 * looks up their values for one material. The world matrix is set separately and goes to the bound
 * program, so a use of this program has to come before it.
 */
#include "platform/graphics/render/ShaderProgram.h"

#include "platform/graphics/ShaderNames.h"

#include <array>
#include <stdexcept>

namespace Helvard::Graphics {

namespace {

/// What is not listed here is zero.
const ShaderValues& Defaults()
{
    static const ShaderValues Values = [] {
        using namespace Property;
        ShaderValues values;
        for (const std::string_view name :
             {BaseColor, BaseContrast, BaseMapTiling, BumpMapTiling, BumpScale, LightMapTiling, LightMapIntensity,
              RoughnessMapTiling, MetallicMapTiling, EmissiveMapTiling, AlphaMapTiling, Opacity,
              Global::AnisotropyStrength, Global::ColorCorrection})
            values.SetVector(name, {1, 1, 1, 1});
        values.SetFloat(Roughness, 0.5F);
        values.SetVector(Global::CarMin, {-1, 0, -1, 0});
        values.SetVector(Global::CarMax, {1, 2.4F, 1, 0});
        values.SetVector(Global::ProbePosition, {0, 1.2F, 0, 0});
        return values;
    }();
    return Values;
}

QVector4D Resolve(std::string_view name, const Material& material, const ShaderValues& globals)
{
    // The first set that holds the name wins, so a material overrides the globals and both
    // override the defaults. A name found in none gives a zero vector.
    for (const ShaderValues* values : std::array<const ShaderValues*, 3>{&material, &globals, &Defaults()}) {
        if (const std::optional<QVector4D> value = values->FindVector(name))
            return *value;
    }
    return {};
}

/// A map that is laid once over a surface would otherwise bleed in from its opposite edge.
bool StopsAtEdge(std::string_view map, const Material& material)
{
    const auto laidOnce = [&](std::string_view tiling) {
        // A missing tiling counts as 1 by 1, laid once. A tiling of 2 by 1 repeats, so that map
        // has to wrap.
        const QVector4D repeat = material.FindVector(tiling).value_or(QVector4D(1, 1, 0, 0));
        return repeat.x() == 1 && repeat.y() == 1;
    };
    if (map == Property::AlphaMap)
        return material.HasKeyword(Keyword::Uv2Alpha) && laidOnce(Property::AlphaMapTiling);
    if (map == Property::BaseMap)
        return material.MaterialShader() == Shader::Unlit && laidOnce(Property::BaseMapTiling);
    // The occlusion map has no tiling of its own here and follows the light map's.
    return (map == Property::LightMap || map == Property::AoMap) && laidOnce(Property::LightMapTiling);
}

} // namespace

ShaderProgram::ShaderProgram(QOpenGLExtraFunctions& gl, const ShaderVariant& variant, bool es) : m_gl(gl)
{
    if (!m_program.addShaderFromSourceCode(QOpenGLShader::Vertex, ShaderVariant::VertexSource(es)) ||
        !m_program.addShaderFromSourceCode(QOpenGLShader::Fragment, variant.FragmentSource(es)) || !m_program.link())
        throw std::runtime_error("A shader did not compile: " + m_program.log().toStdString());

    GLint count = 0;
    // Linking drops uniforms that the code does not use, so the lists hold only what this variant
    // reads.
    gl.glGetProgramiv(m_program.programId(), GL_ACTIVE_UNIFORMS, &count);
    for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = GL_NONE;
        gl.glGetActiveUniform(m_program.programId(), index, name.size(), nullptr, &size, &type, name.data());
        // These are set directly by name in Use and SetWorld. A material input whose name began
        // with "u" would be skipped here and never filled.
        if (name.front() == 'u')
            continue;
        auto& inputs = type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE ? m_textures : m_numbers;
        inputs.push_back({name.data(), m_program.uniformLocation(name.data()), type});
    }
}

void ShaderProgram::Use(const View& view, const Material& material, const ShaderValues& globals, GpuTextures& textures,
                        GLuint edgeSampler)
{
    m_program.bind();
    // Qt ignores a name that the program lacks, so variants without some of these uniforms need no
    // special case.
    m_program.setUniformValue("uViewProjection", view.projection * view.toEye);
    m_program.setUniformValue("uEye", view.eye);
    m_program.setUniformValue("uTint", view.tint);
    m_program.setUniformValue("uDrawingCube", view.drawingCube ? 1 : 0);
    if (const TexturePtr cube = globals.FindTexture(Global::Reflection))
        m_program.setUniformValue("uCubeEdge", static_cast<float>(cube->Size().width()));

    for (const Input& input : m_numbers) {
        const QVector4D value = Resolve(input.name, material, globals);
        // Anything but a single float is sent as four components, so number inputs have to be
        // float or vec4.
        if (input.type == GL_FLOAT)
            m_program.setUniformValue(input.location, value.x());
        else
            m_program.setUniformValue(input.location, value);
    }

    for (GLuint unit = 0; const Input& input : m_textures) {
        // Cube maps come from the scene's globals alone, flat maps from the material alone;
        // neither falls back to the other.
        const TexturePtr texture = (input.type == GL_SAMPLER_CUBE ? globals : material).FindTexture(input.name);
        m_gl.glActiveTexture(GL_TEXTURE0 + unit);
        if (texture)
            textures.Get(texture).Bind();
        // A sampler object overrides the texture's own wrapping and stays on the unit across
        // programs, so 0 has to be bound as well to undo an earlier one.
        m_gl.glBindSampler(unit, StopsAtEdge(input.name, material) ? edgeSampler : 0);
        m_program.setUniformValue(input.location, unit++);
    }
}

void ShaderProgram::SetWorld(const QMatrix4x4& world)
{
    m_program.setUniformValue("uModel", world);
    // The inverse transpose keeps normals perpendicular to their surface when the world matrix
    // scales unevenly.
    m_program.setUniformValue("uNormalMatrix", world.normalMatrix());
}

} // namespace Helvard::Graphics
