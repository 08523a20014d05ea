/*
 * Makes the OpenGL texture for each kind of `Texture`, and the framebuffers for those that are
 * drawn on. Pictures are uploaded at once with their mipmaps. A render target is drawn on between
 * `BeginDrawing` and `EndDrawing`, which resolves multisampled colour into the texture. For a
 * cube, `BeginFace` attaches one face to the shared framebuffer, and `MakeFaceMipmaps` fills that
 * face's smaller levels afterwards. Pictures and read-backs are flipped, because `QImage` keeps
 * its top row first and OpenGL its bottom row.
 */
#include "platform/graphics/render/GpuTexture.h"

#include <algorithm>

namespace Helvard::Graphics {

GpuTexture::GpuTexture(QOpenGLExtraFunctions& gl, const Texture& texture)
    : m_gl(gl), m_size(texture.Size()),
      m_target(texture.TextureKind() == Texture::Kind::Cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D)
{
    gl.glGenTextures(1, &m_name);
    Bind();
    gl.glTexParameteri(m_target, GL_TEXTURE_MIN_FILTER, texture.HasMipmaps() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    gl.glTexParameteri(m_target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Pictures may tile; on targets and cubes, clamping keeps opposite edges from bleeding into
    // each other.
    const GLint wrap = texture.TextureKind() == Texture::Kind::Picture ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl.glTexParameteri(m_target, GL_TEXTURE_WRAP_S, wrap);
    gl.glTexParameteri(m_target, GL_TEXTURE_WRAP_T, wrap);

    switch (texture.TextureKind()) {
    case Texture::Kind::Picture: Upload(texture); break;
    case Texture::Kind::RenderTarget:
        gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_size.width(), m_size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                        nullptr);
        CreateFramebuffers(std::min(texture.Samples(), Limit(GL_MAX_SAMPLES)));
        break;
    case Texture::Kind::Cube:
        AllocateCube(texture.LevelCount());
        CreateFramebuffers(1);
        break;
    }
}

GpuTexture::~GpuTexture()
{
    // OpenGL ignores the name 0, so kinds without framebuffers need no test here.
    m_gl.glDeleteFramebuffers(1, &m_framebuffer);
    m_gl.glDeleteFramebuffers(1, &m_multisampled);
    m_gl.glDeleteRenderbuffers(static_cast<GLsizei>(m_renderbuffers.size()), m_renderbuffers.data());
    m_gl.glDeleteTextures(1, &m_name);
}

/// Sends the picture and its mipmaps as they are, from the first level that the device can hold.
void GpuTexture::Upload(const Texture& texture)
{
    const int limit = Limit(GL_MAX_TEXTURE_SIZE);
    const int levels = texture.LevelCount();
    int first = 0;
    // With a limit of 4096, a picture 16384 wide skips two levels, and its level 2 becomes level 0
    // of the texture. The last level is never skipped, so something is always sent.
    while (first + 1 < levels && (texture.Level(first).width() > limit || texture.Level(first).height() > limit))
        ++first;
    for (int level = first; level < levels; ++level) {
        const QImage rows = texture.Level(level).mirrored();
        m_gl.glTexImage2D(m_target, level - first, GL_RGBA8, rows.width(), rows.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                          rows.constBits());
    }
}

/// Every level of every face, kept for as long as the cube lives.
void GpuTexture::AllocateCube(int levels)
{
    m_levels = levels;
    for (int level = 0; level < levels; ++level) {
        // An edge of 64 gives 64, 32, 16 and so on, never below 1.
        const int edge = std::max(1, m_size.width() >> level);
        for (GLenum face = GL_TEXTURE_CUBE_MAP_POSITIVE_X; face <= GL_TEXTURE_CUBE_MAP_NEGATIVE_Z; ++face)
            m_gl.glTexImage2D(face, level, GL_RGBA8, edge, edge, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    // Keeps sampling within the levels just allocated.
    m_gl.glTexParameteri(m_target, GL_TEXTURE_MAX_LEVEL, levels - 1);
}

void GpuTexture::CreateFramebuffers(int samples)
{
    m_gl.glGenFramebuffers(1, &m_framebuffer);
    m_gl.glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // A cube gets no colour attachment yet; `BeginFace` chooses the face.
    if (m_target == GL_TEXTURE_2D)
        m_gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_name, 0);
    if (samples > 1) {
        m_gl.glGenFramebuffers(1, &m_multisampled);
        m_gl.glBindFramebuffer(GL_FRAMEBUFFER, m_multisampled);
        Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    }
    // Depth and stencil go to the framebuffer bound last, which is the multisampled one if it
    // exists. Every attachment there must have the same sample count, and 0 asks for plain storage
    // that fits the texture.
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples > 1 ? samples : 0);
}

void GpuTexture::Attach(GLenum attachment, GLenum format, int samples)
{
    // The reference holds only until the next `emplace_back`, which may move the names in memory.
    GLuint& renderbuffer = m_renderbuffers.emplace_back();
    m_gl.glGenRenderbuffers(1, &renderbuffer);
    m_gl.glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    m_gl.glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, m_size.width(), m_size.height());
    m_gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

GLint GpuTexture::Limit(GLenum name) const
{
    GLint value = 0;
    m_gl.glGetIntegerv(name, &value);
    return value;
}

void GpuTexture::BeginDrawing() const
{
    m_drawnOn = true;
    m_gl.glBindFramebuffer(GL_FRAMEBUFFER, m_multisampled != 0 ? m_multisampled : m_framebuffer);
}

void GpuTexture::EndDrawing(const QRect& area, const QRect& drawn, const QColor& cleared) const
{
    // Without multisampling, drawing went straight into the texture and there is nothing to
    // resolve.
    if (m_multisampled == 0)
        return;
    m_gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, m_multisampled);
    m_gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer);
    const QRect resolved = drawn & area;
    // If only the left 40 columns of a 100-column area were drawn on, the whole area is cleared
    // first and those 40 are then copied over it. The clear keeps to the scissor box, so the
    // texture outside `area` stays as it was.
    if (resolved != area) {
        m_gl.glScissor(area.x(), area.y(), area.width(), area.height());
        SetClearColor(m_gl, cleared);
        m_gl.glClear(GL_COLOR_BUFFER_BIT);
    }
    if (resolved.isEmpty())
        return;
    // A blit wants the edge just past the last pixel: x 10 and width 5 give 15, where
    // `QRect::right()` would give 14.
    const int right = resolved.x() + resolved.width();
    const int top = resolved.y() + resolved.height();
    // A blit keeps to the scissor box.
    m_gl.glScissor(resolved.x(), resolved.y(), resolved.width(), resolved.height());
    m_gl.glBlitFramebuffer(resolved.x(), resolved.y(), right, top, resolved.x(), resolved.y(), right, top,
                           GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

QImage GpuTexture::ReadBack() const
{
    QImage image(m_size, QImage::Format_RGBA8888_Premultiplied);
    // This framebuffer holds the resolved colour, so a multisampled target has to go through
    // `EndDrawing` first.
    m_gl.glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    m_gl.glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    return std::move(image).mirrored();
}

void GpuTexture::BeginFace(int face) const
{
    m_gl.glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    m_gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), m_name, 0);
}

/// The smaller levels are made from what the face shows, as those of a picture are: the device's own way of making
/// them can take the better part of a frame the first time that it runs.
void GpuTexture::MakeFaceMipmaps(int face) const
{
    const GLenum faceTarget = GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face);
    // Four bytes a pixel leave no padding between rows, which suits OpenGL's default row alignment
    // of 4.
    QImage level(m_size, QImage::Format_RGBA8888);
    m_gl.glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    m_gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, faceTarget, m_name, 0);
    m_gl.glReadPixels(0, 0, level.width(), level.height(), GL_RGBA, GL_UNSIGNED_BYTE, level.bits());
    // `glTexSubImage2D` writes to the bound texture, not to the one attached to the framebuffer.
    Bind();
    for (int index = 1; index < m_levels; ++index) {
        // Each level is made from the one before, so the order matters: a 64-pixel face gives 32,
        // then 16. The sizes have to match what `AllocateCube` set aside.
        level = Texture::NextMipmap(level);
        m_gl.glTexSubImage2D(faceTarget, index, 0, 0, level.width(), level.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                             level.constBits());
    }
}

} // namespace Helvard::Graphics
