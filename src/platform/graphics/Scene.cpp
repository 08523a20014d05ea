/*
 * Finds what a world ray hits first by walking the node tree from the root and testing triangles
 * one by one. Each step down multiplies the parent's matrix by the node's own, and a mesh is
 * tested in its own space with the ray brought there. One optional hit is passed by reference
 * through the whole walk and replaced only by something nearer.
 */
#include "platform/graphics/Scene.h"

namespace Helvard::Graphics {

namespace {

/// Möller and Trumbore's test, for front faces only.
std::optional<float> Intersect(const Ray& ray, QVector3D a, QVector3D b, QVector3D c)
{
    // Rays along an edge must not slip between the two triangles that share it.
    constexpr float EdgeTolerance = 1e-5F;

    const QVector3D ab = b - a;
    const QVector3D ac = c - a;
    const QVector3D p = QVector3D::crossProduct(ray.direction, ac);
    const float determinant = QVector3D::dotProduct(ab, p);
    // Zero means that the ray runs along the triangle's plane, a positive value that it meets the
    // back. Looking along (0, 0, -1), the corners (0, 0, 0), (0, 1, 0), (1, 0, 0) give -1 and
    // pass; with the last two swapped they give 1.
    if (determinant >= 0)
        return std::nullopt;

    const QVector3D offset = ray.origin - a;
    const QVector3D q = QVector3D::crossProduct(offset, ab);
    const float u = QVector3D::dotProduct(offset, p) / determinant;
    const float v = QVector3D::dotProduct(ray.direction, q) / determinant;
    const float distance = QVector3D::dotProduct(ac, q) / determinant;
    const bool inside = u >= -EdgeTolerance && v >= -EdgeTolerance && u + v <= 1 + EdgeTolerance;
    return inside && distance >= 0 ? std::optional(distance) : std::nullopt;
}

void CastAtMesh(const NodePtr& node, const QMatrix4x4& world, const Ray& ray, std::optional<RayHit>& nearest)
{
    // A node scaled to zero on an axis has no inverse, and cannot be hit.
    bool invertible = false;
    const QMatrix4x4 toLocal = world.inverted(&invertible);
    if (!invertible)
        return;

    // The direction keeps its stretched length, so distances along it are those of the world.
    const Ray local{toLocal.map(ray.origin), toLocal.mapVector(ray.direction)};
    const std::vector<Vertex>& vertices = node->SharedMesh()->Vertices();
    for (const Triangles& triangles : node->SharedMesh()->SlotTriangles()) {
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const auto distance = Intersect(local, vertices[triangles[i]].position, vertices[triangles[i + 1]].position,
                                            vertices[triangles[i + 2]].position);
            // Of two hits at equal distance, the one found first stays.
            if (distance && (!nearest || *distance < nearest->distance))
                nearest = RayHit{node, ray.PointAt(*distance), *distance};
        }
    }
}

void CastAtTree(const NodePtr& node, const QMatrix4x4& parentWorld, const Ray& ray, std::optional<RayHit>& nearest)
{
    // An inactive node hides its whole subtree, while one without a collider or mesh still passes
    // the ray on to its children.
    if (!node->IsActive())
        return;
    const QMatrix4x4 world = parentWorld * node->LocalMatrix();
    if (node->ColliderOn() && node->SharedMesh())
        CastAtMesh(node, world, ray, nearest);
    for (const NodePtr& child : node->Children())
        CastAtTree(child, world, ray, nearest);
}

} // namespace

std::optional<RayHit> Scene::RayCast(const Ray& ray) const
{
    std::optional<RayHit> nearest;
    CastAtTree(m_root, {}, ray, nearest);
    return nearest;
}

} // namespace Helvard::Graphics
