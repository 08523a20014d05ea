/*
 * Creates the context by trying OpenGL ES 3.0 first and desktop OpenGL 3.3 core second, each with
 * an off-screen surface to be made current on.
 */
#include "platform/graphics/render/GlContext.h"

#include <stdexcept>

namespace Helvard::Graphics {

GlContext::GlContext()
{
    if (!TryCreate(QSurfaceFormat::OpenGLES, 3, 0) && !TryCreate(QSurfaceFormat::OpenGL, 3, 3))
        throw std::runtime_error("Helvard needs OpenGL ES 3.0 or OpenGL 3.3, and this system offers neither");
}

bool GlContext::TryCreate(QSurfaceFormat::RenderableType type, int major, int minor)
{
    QSurfaceFormat format;
    format.setRenderableType(type);
    format.setVersion(major, minor);
    if (type == QSurfaceFormat::OpenGL)
        format.setProfile(QSurfaceFormat::CoreProfile);

    QOpenGLContext* windows = QOpenGLContext::globalShareContext();
    m_context.setFormat(format);
    m_context.setShareContext(windows);
    // Creation can succeed without the sharing that was asked for, so the outcome is compared.
    if (!m_context.create() || m_context.shareContext() != windows)
        return false;

    // The surface is made anew in the format that the context really got, which may differ from
    // the request.
    m_surface.destroy();
    m_surface.setFormat(m_context.format());
    m_surface.create();
    return MakeCurrent() && m_context.format().version() >= qMakePair(major, minor);
}

} // namespace Helvard::Graphics
