/*
 * Cuts a mesh in two by running the same one-sided clipper twice, the second time with the plane
 * turned round. Each run measures every vertex's height over the plane, keeps the parts of
 * triangles behind it, and notes each edge that ends up lying in the plane. Those edges are then
 * chained into outlines, and each outline is filled with a flat face. Neighbouring triangles make
 * their own cut points, so edges are joined by position and not by index.
 */
#include "platform/graphics/MeshSlicer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace Helvard::Graphics {

namespace {

/// Points nearer than this many metres to each other, or to the plane, count as touching.
constexpr float Tolerance = 1e-5F;

/// An edge that the cut left open, in the direction in which the closing face runs along it.
struct OpenEdge {
    // Runs against the kept triangle's own direction, since two faces that share an edge pass
    // along it in opposite ways.
    Vertex from;
    Vertex to;
    std::size_t slot = 0;
};

bool Touch(const Vertex& a, const Vertex& b)
{
    // Compares squares, which spares a root.
    return (a.position - b.position).lengthSquared() < Tolerance * Tolerance;
}

Vertex Between(const Vertex& a, const Vertex& b, float t)
{
    // A blend of two unit normals is shorter than one, so only the normal is brought back to unit
    // length.
    const auto mix = [t](auto from, auto to) { return from + (to - from) * t; };
    return {mix(a.position, b.position), mix(a.normal, b.normal).normalized(), mix(a.uv, b.uv), mix(a.uv2, b.uv2)};
}

/// Follows touching edges from the last one, removing them. Empty when they do not come back to the start.
std::vector<Vertex> TakeLoop(std::vector<OpenEdge>& edges)
{
    std::vector<Vertex> loop{edges.back().from};
    Vertex end = edges.back().to;
    edges.pop_back();
    // Edges are used up as they are followed, also when the chain breaks off and the result is
    // empty. Each call thus shortens the list by at least one, which is what ends the loop in
    // `Finish`.
    while (!Touch(end, loop.front())) {
        const auto next = std::ranges::find_if(edges, [&](const OpenEdge& edge) { return Touch(edge.from, end); });
        if (next == edges.end())
            return {};
        loop.push_back(end);
        end = next->to;
        edges.erase(next);
    }
    return loop;
}

/// Triangulates a flat outline that runs counter-clockwise when seen against `normal`, by clipping ears.
Triangles Triangulate(const std::vector<Vertex>& loop, QVector3D normal)
{
    // Twice the area of the triangle, positive when it turns the way the outline runs and negative
    // at an inward corner. With a (0,0,0), b (1,0,0), c (0,1,0) and the normal (0,0,-1) it gives
    // 1.
    const auto turn = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        return QVector3D::dotProduct(
            normal, QVector3D::crossProduct(loop[c].position - loop[a].position, loop[b].position - loop[a].position));
    };
    constexpr float Flat = Tolerance * Tolerance;
    Triangles left(loop.size());
    std::iota(left.begin(), left.end(), 0U);

    Triangles triangles;
    // `misses` counts the corners passed over since the last ear. After a full round without one
    // the loop gives up, so an outline that crosses itself yields fewer triangles but does not
    // hang.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        const std::uint32_t a = left[(at + left.size() - 1) % left.size()];
        const std::uint32_t b = left[at];
        const std::uint32_t c = left[(at + 1) % left.size()];
        const auto inEar = [&](std::uint32_t p) {
            // The slack of `Flat` makes a point on the ear's border count as inside, so no ear is
            // cut along an edge that another corner touches.
            return p != a && p != b && p != c && turn(a, b, p) > -Flat && turn(b, c, p) > -Flat &&
                   turn(c, a, p) > -Flat;
        };
        if (turn(a, b, c) <= Flat || std::ranges::any_of(left, inEar)) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        std::erase(left, b);
        misses = 0;
    }
    return triangles;
}

/// Collects the part of a mesh that lies behind a plane.
class HullBuilder {
public:
    HullBuilder(const Mesh& source, const Plane& plane)
        : m_source(source.Vertices()), m_normal(plane.normal), m_slots(source.SlotTriangles().size()),
          m_copies(m_source.size(), NotCopied)
    {
        for (const Vertex& vertex : m_source) {
            const float height = plane.SignedDistance(vertex.position);
            // Snapping to exactly zero lets a corner near the plane serve as the cut point itself,
            // instead of leaving a sliver beside it. `Clip` relies on this when it compares
            // heights with zero.
            m_heights.push_back(std::abs(height) < Tolerance ? 0 : height);
        }
        for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
            const Triangles& triangles = source.SlotTriangles()[slot];
            for (std::size_t i = 0; i < triangles.size(); i += 3)
                Clip({triangles[i], triangles[i + 1], triangles[i + 2]}, slot);
        }
    }

    /// Null when nothing lies behind the plane.
    MeshPtr Finish() &&
    {
        // Only corners behind or on the plane are ever added, and only for triangles that reach
        // behind it.
        if (m_vertices.empty())
            return nullptr;
        while (!m_openEdges.empty())
            CloseLoop();
        return std::make_shared<Mesh>(std::move(m_vertices), std::move(m_slots));
    }

private:
    static constexpr std::uint32_t NotCopied = std::numeric_limits<std::uint32_t>::max();

    std::uint32_t Add(const Vertex& vertex)
    {
        m_vertices.push_back(vertex);
        return static_cast<std::uint32_t>(m_vertices.size() - 1);
    }

    std::uint32_t Copy(std::uint32_t index)
    {
        // Copies a source vertex at its first use, so kept triangles go on sharing it and unused
        // vertices stay out.
        if (m_copies[index] == NotCopied)
            m_copies[index] = Add(m_source[index]);
        return m_copies[index];
    }

    void Clip(std::array<std::uint32_t, 3> triangle, std::size_t slot)
    {
        // A triangle lying flat in the plane is dropped here too; the closing face takes its
        // place.
        if (std::ranges::none_of(triangle, [this](std::uint32_t index) { return m_heights[index] < 0; }))
            return;

        struct Corner {
            std::uint32_t index;
            bool onPlane;
        };
        // Four corners are the most that can remain: heights -1, -1 and 2 leave two corners and
        // two cut points.
        std::array<Corner, 4> corners{};
        std::size_t count = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const std::uint32_t a = triangle[i];
            const std::uint32_t b = triangle[(i + 1) % 3];
            if (m_heights[a] <= 0)
                corners.at(count++) = {Copy(a), m_heights[a] == 0};
            if (m_heights[a] * m_heights[b] < 0) {
                // Heights of opposite sign keep the divisor from zero and t between 0 and 1. From
                // -1 to 3, t is -1 / -4 = 0.25, where the height is -1 + 4 * 0.25 = 0.
                const float t = m_heights[a] / (m_heights[a] - m_heights[b]);
                corners.at(count++) = {Add(Between(m_source[a], m_source[b], t)), true};
            }
        }

        for (std::size_t i = 0; i < count; ++i) {
            const Corner& next = corners[(i + 1) % count];
            // Corners were gathered in the triangle's order, so a fan from the first keeps its
            // winding.
            if (i > 0 && i + 1 < count)
                m_slots[slot].insert(m_slots[slot].end(), {corners[0].index, corners[i].index, next.index});
            if (corners[i].onPlane && next.onPlane && !Touch(m_vertices[next.index], m_vertices[corners[i].index]))
                m_openEdges.push_back({m_vertices[next.index], m_vertices[corners[i].index], slot});
        }
    }

    void CloseLoop()
    {
        // Has to be read before `TakeLoop` removes that edge. The whole face goes into the slot of
        // this one edge, even when the outline passes through several slots.
        Triangles& triangles = m_slots[m_openEdges.back().slot];
        const std::vector<Vertex> loop = TakeLoop(m_openEdges);
        const auto first = static_cast<std::uint32_t>(m_vertices.size());
        // The face gets vertices of its own because its normal differs from that of the sides; the
        // plane's normal points out of the part behind it.
        for (const Vertex& vertex : loop)
            Add({vertex.position, m_normal, vertex.uv, vertex.uv2});
        for (const std::uint32_t index : Triangulate(loop, m_normal))
            triangles.push_back(first + index);
    }

    const std::vector<Vertex>& m_source;
    QVector3D m_normal;
    std::vector<Triangles> m_slots;
    std::vector<std::uint32_t> m_copies;
    std::vector<float> m_heights;
    std::vector<Vertex> m_vertices;
    std::vector<OpenEdge> m_openEdges;
};

} // namespace

std::optional<Hulls> Slice(const Mesh& mesh, const Plane& plane)
{
    // Negating both normal and distance flips the sign of every height: for an upward normal and
    // distance 2, a point at y = 5 goes from 3 to -3.
    Hulls hulls{HullBuilder(mesh, plane).Finish(), HullBuilder(mesh, {-plane.normal, -plane.distance}).Finish()};
    return hulls.lower && hulls.upper ? std::optional(std::move(hulls)) : std::nullopt;
}

} // namespace Helvard::Graphics
