#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

namespace Helvard::Graphics {

/// An off-screen OpenGL ES 3.0 or OpenGL 3.3 context that shares its textures with the windows.
class GlContext {
public:
    /// Leaves the context current. Throws `std::runtime_error` when neither version is available.
    GlContext();

    /// False when the context has been lost.
    bool MakeCurrent() { return m_context.makeCurrent(&m_surface); }
    QOpenGLExtraFunctions& Functions() const { return *m_context.extraFunctions(); }
    bool IsEs() const { return m_context.isOpenGLES(); }

private:
    bool TryCreate(QSurfaceFormat::RenderableType type, int major, int minor);

    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
};

} // namespace Helvard::Graphics
