/*
 * Builds and checks immutable geometry. Both ready-made shapes are put together from rectangles by
 * `AddRectangle` and pass through the constructor, which checks the indices and stores the bounds.
 */
#include "platform/graphics/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace Helvard::Graphics {

namespace {

/// Appends the rectangle with the given half axes, as seen from its front.
void AddRectangle(std::vector<Vertex>& vertices, Triangles& triangles, QVector3D center, QVector3D normal,
                  QVector3D right, QVector3D up)
{
    // Taken before the corners are added: a box's third rectangle starts at 8 and gets the
    // triangles 8, 9, 10 and 8, 10, 11.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const QVector2D uv : {QVector2D(0, 0), QVector2D(1, 0), QVector2D(1, 1), QVector2D(0, 1)})
        vertices.push_back({center + right * (2 * uv.x() - 1) + up * (2 * uv.y() - 1), normal, uv, uv});
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

} // namespace

// `TightBounds` reads `m_vertices`, so that member must stay declared before `m_bounds`.
Mesh::Mesh(std::vector<Vertex> vertices, std::vector<Triangles> slotTriangles)
    : m_vertices(std::move(vertices)), m_slotTriangles(std::move(slotTriangles)), m_bounds(TightBounds({}))
{
    const auto hasVertex = [this](std::uint32_t index) { return index < m_vertices.size(); };
    for (const Triangles& triangles : m_slotTriangles) {
        // An empty list passes, as a slot that draws nothing.
        if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, hasVertex))
            throw std::invalid_argument("A mesh's triangles do not match its vertices");
    }
}

MeshPtr Mesh::UnitPlane()
{
    std::vector<Vertex> vertices;
    Triangles triangles;
    AddRectangle(vertices, triangles, {}, {0, 0, -1}, {0.5F, 0, 0}, {0, 0.5F, 0});
    return std::make_shared<Mesh>(std::move(vertices), std::vector<Triangles>{std::move(triangles)});
}

MeshPtr Mesh::Box(const Bounds& bounds)
{
    std::vector<Vertex> vertices;
    Triangles triangles;
    const QVector3D extents = bounds.Extents();
    for (const QVector3D axis : {QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(0, 0, 1)}) {
        // `up` must not be parallel to the normal, or the cross product below would be zero and
        // the face flat.
        const QVector3D up = axis.y() > 0 ? QVector3D(0, 0, 1) : QVector3D(0, 1, 0);
        for (const QVector3D normal : {axis, -axis}) {
            // With extents (1, 2, 3), the +x face lies 1 from the centre and has half axes of 3
            // along z and 2 along y.
            AddRectangle(vertices, triangles, bounds.Center() + normal * extents, normal,
                         QVector3D::crossProduct(normal, up) * extents, up * extents);
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::vector<Triangles>{std::move(triangles)});
}

Bounds Mesh::TightBounds(const QMatrix4x4& matrix) const
{
    // Starting from a vertex keeps the origin out of the box unless the mesh reaches it. Without
    // vertices the box is the single point to which the origin maps.
    const QVector3D first = matrix.map(m_vertices.empty() ? QVector3D() : m_vertices.front().position);
    Bounds bounds{first, first};
    for (const Vertex& vertex : m_vertices)
        bounds.Include(matrix.map(vertex.position));
    return bounds;
}

} // namespace Helvard::Graphics
