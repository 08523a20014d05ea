/*
 * Puts a mesh in video memory as one vertex buffer, with tangents worked out here, and one index
 * buffer that joins the triangles of its slots. The vertex array records the layout and the index
 * buffer, so `Draw` only has to bind it and pick the slot's range.
 */
#include "platform/graphics/render/GpuMesh.h"

#include <QVector4D>

#include <cmath>

namespace Helvard::Graphics {

namespace {

/// The inputs of `scene.vert`, in the order of their locations.
struct GpuVertex {
    Vertex vertex;
    /// Where u grows; w tells on which side of it v grows.
    QVector4D tangent;
};
// Floats in each attribute: 14 in all, or 56 bytes. They must follow the members of `GpuVertex`
// exactly, since the byte offsets are summed from them.
constexpr std::array AttributeSizes{3, 3, 2, 2, 4};

const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): OpenGL's convention
}

QVector4D Tangent(QVector3D normal, QVector3D alongU, QVector3D alongV)
{
    // Taking away the part along the normal leaves a tangent that lies in the surface.
    QVector3D tangent = (alongU - normal * QVector3D::dotProduct(normal, alongU)).normalized();
    // Nothing is left when the texture axes cancel out or run along the normal. Any direction
    // square to the normal then serves; the helper axis changes near vertical normals, where a
    // cross product with y would vanish.
    if (tangent.isNull()) {
        const QVector3D up = std::abs(normal.y()) < 0.9F ? QVector3D(0, 1, 0) : QVector3D(0, 0, 1);
        tangent = QVector3D::crossProduct(normal, up).normalized();
    }
    // With normal (0, 0, 1) and tangent (1, 0, 0) the cross product is (0, 1, 0), so v growing
    // towards +y gives 1 and towards -y gives -1.
    return {tangent, QVector3D::dotProduct(QVector3D::crossProduct(normal, tangent), alongV) > 0 ? 1.0F : -1.0F};
}

/// Lengyel's method: each vertex averages the texture axes of its triangles.
std::vector<GpuVertex> WithTangents(const std::vector<Vertex>& vertices, const Triangles& triangles)
{
    std::vector<QVector3D> alongU(vertices.size());
    std::vector<QVector3D> alongV(vertices.size());
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vertex& a = vertices[triangles[i]];
        const Vertex& b = vertices[triangles[i + 1]];
        const Vertex& c = vertices[triangles[i + 2]];
        const QVector2D uvB = b.uv - a.uv;
        const QVector2D uvC = c.uv - a.uv;
        // The sign of the triangle's area in texture space. The axes below leave out the division
        // by that area, which could be zero, so a mirrored mapping needs this sign to point them
        // the right way.
        const float side = std::copysign(1.0F, uvB.x() * uvC.y() - uvC.x() * uvB.y());
        const QVector3D u = ((b.position - a.position) * uvC.y() - (c.position - a.position) * uvB.y()).normalized();
        const QVector3D v = ((c.position - a.position) * uvB.x() - (b.position - a.position) * uvC.x()).normalized();
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            alongU[triangles[corner]] += u * side;
            alongV[triangles[corner]] += v * side;
        }
    }

    std::vector<GpuVertex> result;
    result.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        result.push_back({vertices[i], Tangent(vertices[i].normal, alongU[i], alongV[i])});
    return result;
}

template <typename T>
void Upload(QOpenGLExtraFunctions& gl, GLenum target, GLuint buffer, const std::vector<T>& items)
{
    gl.glBindBuffer(target, buffer);
    gl.glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

} // namespace

GpuMesh::GpuMesh(QOpenGLExtraFunctions& gl, const Mesh& mesh) : m_gl(gl)
{
    Triangles indices;
    for (const Triangles& triangles : mesh.SlotTriangles()) {
        indices.insert(indices.end(), triangles.begin(), triangles.end());
        // Slots of 6 and 3 indices give the starts 0, 6, 9; an empty slot repeats the start before
        // it.
        m_slotStarts.push_back(indices.size());
    }

    gl.glGenVertexArrays(1, &m_vertexArray);
    gl.glBindVertexArray(m_vertexArray);
    gl.glGenBuffers(2, m_buffers.data());
    Upload(gl, GL_ARRAY_BUFFER, m_buffers[0], WithTangents(mesh.Vertices(), indices));
    // The vertex array must be bound here, because it remembers the index buffer bound to it.
    Upload(gl, GL_ELEMENT_ARRAY_BUFFER, m_buffers[1], indices);

    std::size_t offset = 0;
    for (GLuint location = 0; const int size : AttributeSizes) {
        gl.glEnableVertexAttribArray(location);
        // The offsets come to 0, 12, 24, 32 and 40 bytes, within the array buffer that is still
        // bound from the upload.
        gl.glVertexAttribPointer(location++, size, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), BufferOffset(offset));
        offset += static_cast<std::size_t>(size) * sizeof(float);
    }
}

GpuMesh::~GpuMesh()
{
    m_gl.glDeleteVertexArrays(1, &m_vertexArray);
    m_gl.glDeleteBuffers(2, m_buffers.data());
}

void GpuMesh::Draw(std::size_t slot) const
{
    m_gl.glBindVertexArray(m_vertexArray);
    // With starts 0, 6, 9, slot 1 draws 3 indices from byte 24.
    m_gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_slotStarts[slot + 1] - m_slotStarts[slot]),
                        GL_UNSIGNED_INT, BufferOffset(m_slotStarts[slot] * sizeof(std::uint32_t)));
}

} // namespace Helvard::Graphics
