#pragma once

#include "platform/graphics/Bounds.h"

#include <QVector2D>
#include <QVector3D>

#include <cstdint>
#include <memory>
#include <vector>

namespace Helvard::Graphics {

/// Texture coordinates have (0, 0) at the lower left corner of a picture.
struct Vertex {
    QVector3D position;
    QVector3D normal;
    /// For the maps of a finish.
    QVector2D uv;
    /// For light, ambient occlusion and alpha maps.
    QVector2D uv2;
};

/// Three vertex indices a triangle, counter-clockwise when seen from the front.
using Triangles = std::vector<std::uint32_t>;

/// Geometry with one list of triangles per material slot. It never changes, so nodes and threads share it freely.
class Mesh {
public:
    /// Throws `std::invalid_argument` for an index without a vertex or an incomplete triangle.
    Mesh(std::vector<Vertex> vertices, std::vector<Triangles> slotTriangles);

    /// One metre square in x and y, centred on the origin and facing -z, with one slot.
    static std::shared_ptr<const Mesh> UnitPlane();
    /// A closed box with one slot; each face shows a whole picture.
    static std::shared_ptr<const Mesh> Box(const Bounds& bounds);

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<Triangles>& SlotTriangles() const { return m_slotTriangles; }
    const Bounds& LocalBounds() const { return m_bounds; }
    /// The exact box of the transformed vertices.
    Bounds TightBounds(const QMatrix4x4& matrix) const;

private:
    std::vector<Vertex> m_vertices;
    std::vector<Triangles> m_slotTriangles;
    Bounds m_bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace Helvard::Graphics
