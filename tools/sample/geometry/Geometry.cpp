/*
 * Collects triangles by material slot and derives new geometry from old. Moved and Turned both go
 * through Changed, which edits a copy, so only AddTriangle and += alter an existing object.
 */
#include "sample/geometry/Geometry.h"

#include <algorithm>

namespace Helvard::Sample {

void Geometry::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c)
{
    // New triangles always start in slot 1; InSlot puts them in another afterwards.
    auto& vertices = m_slots[1];
    vertices.insert(vertices.end(), {a, b, c});
}

Geometry& Geometry::operator+=(const Geometry& other)
{
    for (const auto& [slot, vertices] : other.m_slots) {
        auto& own = m_slots[slot];
        own.insert(own.end(), vertices.begin(), vertices.end());
    }
    return *this;
}

Geometry Geometry::Moved(QVector3D offset) const
{
    // Normals and texture coordinates stay as they are, so a finish travels with the part.
    return Changed([offset](Vertex& vertex) { vertex.position += offset; });
}

Geometry Geometry::Turned(float degrees, QVector3D axis) const
{
    QMatrix4x4 turn;
    turn.rotate(degrees, axis);
    return Changed([&turn](Vertex& vertex) {
        vertex.position = turn.map(vertex.position);
        // A normal is a direction, so it is mapped as a vector; the turn keeps its length.
        vertex.normal = turn.mapVector(vertex.normal);
    });
}

Geometry Geometry::InSlot(int slot) const
{
    Geometry result;
    // Creates the slot even if there is nothing to merge.
    auto& merged = result.m_slots[slot];
    for (const auto& entry : m_slots) {
        merged.insert(merged.end(), entry.second.begin(), entry.second.end());
    }
    return result;
}

Geometry Geometry::Changed(const std::function<void(Vertex&)>& change) const
{
    Geometry result = *this;
    for (auto& entry : result.m_slots) {
        std::ranges::for_each(entry.second, change);
    }
    return result;
}

Geometry operator+(Geometry left, const Geometry& right)
{
    // The left side is already a copy, so neither operand changes.
    left += right;
    return left;
}

} // namespace Helvard::Sample
