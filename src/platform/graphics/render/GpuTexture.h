#pragma once

#include "platform/graphics/Texture.h"

#include <QColor>
#include <QImage>
#include <QOpenGLExtraFunctions>
#include <QRect>

#include <vector>

namespace Helvard::Graphics {

/// The value that a clear writes for `color`, which pictures hold with premultiplied alpha.
inline void SetClearColor(QOpenGLExtraFunctions& gl, const QColor& color)
{
    const auto alpha = static_cast<float>(color.alphaF());
    gl.glClearColor(static_cast<float>(color.redF()) * alpha, static_cast<float>(color.greenF()) * alpha,
                    static_cast<float>(color.blueF()) * alpha, alpha);
}

/// A texture in video memory, with the framebuffers that a target needs. Rows run from the bottom up.
/// The context must be current throughout, destruction included.
class GpuTexture {
public:
    GpuTexture(QOpenGLExtraFunctions& gl, const Texture& texture);
    ~GpuTexture();
    Q_DISABLE_COPY_MOVE(GpuTexture)

    GLuint Name() const { return m_name; }
    void Bind() const { m_gl.glBindTexture(m_target, m_name); }

    /// Sends drawing to this render target.
    void BeginDrawing() const;
    bool HasBeenDrawnOn() const { return m_drawnOn; }
    /// Drawing goes to a multisampled buffer, which `EndDrawing` resolves into the texture.
    bool IsMultisampled() const { return m_multisampled != 0; }
    /// Makes what was drawn within `drawn` readable, and gives the rest of `area` the colour that it was cleared to.
    /// A multisampled picture is resolved only within `drawn`.
    void EndDrawing(const QRect& area, const QRect& drawn, const QColor& cleared) const;
    QImage ReadBack() const;

    /// Sends drawing to one face of this cube, in OpenGL's order.
    void BeginFace(int face) const;
    /// Makes the smaller levels of a face from what was drawn on it.
    void MakeFaceMipmaps(int face) const;

private:
    void Upload(const Texture& texture);
    void AllocateCube(int levels);
    void CreateFramebuffers(int samples);
    void Attach(GLenum attachment, GLenum format, int samples);
    GLint Limit(GLenum name) const;

    QOpenGLExtraFunctions& m_gl;
    QSize m_size;
    GLenum m_target;
    int m_levels = 1;
    mutable bool m_drawnOn = false;
    GLuint m_name = 0;
    GLuint m_framebuffer = 0;
    GLuint m_multisampled = 0;
    std::vector<GLuint> m_renderbuffers;
};

} // namespace Helvard::Graphics
