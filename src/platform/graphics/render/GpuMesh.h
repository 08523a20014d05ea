#pragma once

#include "platform/graphics/Mesh.h"

#include <QOpenGLExtraFunctions>

#include <array>
#include <vector>

namespace Helvard::Graphics {

/// A mesh in video memory. The context must be current throughout, destruction included.
class GpuMesh {
public:
    GpuMesh(QOpenGLExtraFunctions& gl, const Mesh& mesh);
    ~GpuMesh();
    Q_DISABLE_COPY_MOVE(GpuMesh)

    void Draw(std::size_t slot) const;

private:
    QOpenGLExtraFunctions& m_gl;
    GLuint m_vertexArray = 0;
    std::array<GLuint, 2> m_buffers{};
    /// Where each slot's indices begin, and where the last one's end.
    std::vector<std::size_t> m_slotStarts{0};
};

} // namespace Helvard::Graphics
