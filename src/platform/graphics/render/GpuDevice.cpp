/*
 * Draws items with OpenGL, making programs, meshes and textures on first use and keeping them. Two
 * allowances spread costly first uses over several frames: `Upload` counts the bytes of pictures,
 * and `Draw` counts new programs during a trial. Whatever is put off sets `m_leftOut`, which
 * `EndFrame` moves to the flag that callers read, and clears for the next frame.
 */
#include "platform/graphics/render/GpuDevice.h"

#include <stdexcept>
#include <utility>

namespace Helvard::Graphics {

GpuDevice::GpuDevice()
{
    // Cube maps are always seamless in OpenGL ES, whose headers lack the switch.
    constexpr GLenum SeamlessCubeMaps = 0x884F;
    QOpenGLExtraFunctions& gl = Gl();
    if (!m_context.IsEs())
        gl.glEnable(SeamlessCubeMaps);
    gl.glEnable(GL_CULL_FACE);
    gl.glEnable(GL_DEPTH_TEST);
    gl.glEnable(GL_STENCIL_TEST);
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glDisable(GL_DITHER);
    // The source factor of one suits colours already multiplied by their alpha.
    gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    gl.glGenSamplers(1, &m_edgeSampler);
    gl.glSamplerParameteri(m_edgeSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.glSamplerParameteri(m_edgeSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glSamplerParameteri(m_edgeSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuDevice::~GpuDevice()
{
    // The members delete their objects next, and need the context for it.
    m_context.MakeCurrent();
    Gl().glDeleteSamplers(1, &m_edgeSampler);
}

void GpuDevice::Activate()
{
    if (!m_context.MakeCurrent())
        throw std::runtime_error("The OpenGL context has been lost");
    // Dropping a twin deletes its OpenGL objects, so this has to follow `MakeCurrent`.
    m_meshes.DropOrphans();
    m_textures.DropOrphans();
}

bool GpuDevice::Upload(const TexturePtr& picture)
{
    if (m_textures.Has(picture))
        return true;
    const qsizetype bytes = picture->ByteCount();
    // The first picture of a frame passes whatever its size, or one above the allowance would
    // never arrive. After 3 MiB, a picture of 2 MiB waits, since 5 exceeds 4.
    if (!m_uploadingAll && m_uploaded > 0 && m_uploaded + bytes > UploadAllowance)
        return false;
    m_uploaded += bytes;
    m_textures.Get(picture);
    return true;
}

void GpuDevice::EndFrame()
{
    m_uploaded = 0;
    m_triedThisFrame.clear();
    m_leftOutLastFrame = std::exchange(m_leftOut, false);
}

bool GpuDevice::EndTrial()
{
    m_trying = false;
    if (std::exchange(m_programsWaiting, false)) {
        m_leftOut = true;
        return false;
    }
    return true;
}

std::optional<Material> GpuDevice::WithoutWaitingMaps(const Material& material)
{
    std::optional<Material> arrived;
    for (const auto& [name, texture] : material.Textures()) {
        if (!texture || texture->TextureKind() != Texture::Kind::Picture || Upload(texture))
            continue;
        // The copy is made only once a map has to be left out, and the shared material keeps all
        // its maps.
        if (!arrived)
            arrived = material;
        arrived->SetTexture(name, nullptr);
        m_leftOut = true;
    }
    return arrived;
}

void GpuDevice::Draw(const DrawItem& item, const View& view, const ShaderValues& globals)
{
    const std::optional<Material> arrived = WithoutWaitingMaps(*item.material);
    const Material& material = arrived ? *arrived : *item.material;
    const ShaderVariant variant = ShaderVariant::For(material, globals);
    const FirstDraw first{variant, m_samples};
    // A program first tried in this frame goes on drawing, so that every item that uses it appears
    // in the trial. One that drew before the trial is skipped, and a third new one waits.
    if (m_trying && !m_triedThisFrame.contains(first)) {
        if (m_drawn.contains(first))
            return;
        if (m_triedThisFrame.size() >= FirstDrawAllowance) {
            m_programsWaiting = true;
            return;
        }
        m_triedThisFrame.insert(first);
    }
    m_drawn.insert(first);
    ShaderProgram& program = m_programs.try_emplace(variant, Gl(), variant, m_context.IsEs()).first->second;
    program.Use(view, material, globals, m_textures, m_edgeSampler);
    program.SetWorld(item.world);

    const bool mirroredByScale = item.world.determinant() < 0;
    // Mirroring by scale and a flipped view each reverse the winding, so both together cancel out;
    // only one of them alone makes clockwise the front.
    Gl().glFrontFace(mirroredByScale == view.flipped ? GL_CCW : GL_CW);
    m_meshes.Get(item.mesh).Draw(item.slot);
}

} // namespace Helvard::Graphics
