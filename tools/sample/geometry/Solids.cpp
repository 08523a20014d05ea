/*
 * Builds solids by stacking outlines as rings and stretching a skin over them. Rounded makes the
 * outlines, Raised lifts them into space, and Loft joins them, smooths the normals and closes the
 * ends. Loft pairs the points of successive rings by index, so every outline in a stack must have
 * the same number of points in the same order. Sweep and Printed replace the texture coordinates
 * that Projected assigned.
 */
#include "sample/geometry/Solids.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Helvard::Sample::Solids {
namespace {

using Ring = std::vector<QVector3D>;

// Steps per quarter turn, so a circle has 16 points.
constexpr int CornerSegments = 4;
/// Faces that meet at less than about 35 degrees are shaded as one curved surface.
constexpr float SmoothCosine = 0.82f;
constexpr float Tiny = 1e-6f;

QVector3D FaceNormal(QVector3D first, QVector3D second)
{
    // Millimetre-sized faces would pass for zero-sized ones in metres.
    constexpr float Magnified = 1000;
    // A face without area yields a null vector, which Loft's smoothing then ignores.
    return QVector3D::crossProduct(first * Magnified, second * Magnified).normalized();
}

/// Projects along the axis that the face looks most nearly down, upright and unmirrored.
Vertex Projected(QVector3D position, QVector3D normal, QVector3D face)
{
    // The flat face chooses the axis, not the smoothed normal, so that all corners of a face are
    // projected the same way. On a tie between x and z the face counts as facing along z.
    const QVector3D weight(std::abs(face.x()), std::abs(face.y()), std::abs(face.z()));
    QVector2D uv(std::copysign(1.f, face.z()) * position.x(), position.y());
    if (weight.y() > std::max(weight.x(), weight.z())) {
        uv = {position.x(), -position.z()};
    } else if (weight.x() > weight.z()) {
        uv = {-std::copysign(1.f, face.x()) * position.z(), position.y()};
    }
    return {position, normal, uv, {}};
}

void AddCap(Geometry& geometry, const Ring& ring)
{
    // Three points spread around the ring, since neighbours on a fine curve lie almost in one
    // line. For 16 points they are 0, 5 and 10.
    const QVector3D normal = FaceNormal(ring[ring.size() / 3] - ring[0], ring[2 * ring.size() / 3] - ring[0]);
    const auto vertex = [&](size_t index) { return Projected(ring[index], normal, normal); };
    // A fan from the first point, which covers the ring properly only if it is convex. A ring of n
    // points gives n - 2 triangles.
    for (size_t index = 2; index < ring.size(); ++index) {
        geometry.AddTriangle(vertex(0), vertex(index - 1), vertex(index));
    }
}

/// The skin over convex rings of equal size, each counter-clockwise as seen from the next, closed at both ends.
Geometry Loft(const std::vector<Ring>& rings)
{
    const size_t bands = rings.size() - 1;
    const size_t sides = rings.front().size();
    const auto point = [&](size_t ring, size_t side) { return rings[ring][side % sides]; };
    const auto face = [&](size_t band, size_t side) {
        // The cross product of the diagonals points outward and still works where one edge of the
        // quad has shrunk to a point.
        return FaceNormal(point(band + 1, side + 1) - point(band, side), point(band + 1, side) - point(band, side + 1));
    };
    const auto corner = [&](size_t ring, size_t side, QVector3D own) {
        QVector3D normal;
        // Visits the bands on both sides of the ring, or the single one at either end. The caps
        // are left out, so their rims stay sharp.
        for (size_t band = std::max<size_t>(ring, 1) - 1; band <= std::min(ring, bands - 1); ++band) {
            for (const QVector3D neighbour : {face(band, side + sides - 1), face(band, side)}) {
                // Sides of a 16-point circle meet at 22.5 degrees, cosine 0.92, and blend; a 45
                // degree bevel, cosine 0.71, keeps its edge. The face itself always passes, so the
                // sum is not empty unless the face has no area.
                if (QVector3D::dotProduct(neighbour, own) > SmoothCosine) {
                    normal += neighbour;
                }
            }
        }
        return Projected(point(ring, side), normal.normalized(), own);
    };

    Geometry geometry;
    for (size_t band = 0; band < bands; ++band) {
        for (size_t side = 0; side < sides; ++side) {
            const QVector3D own = face(band, side);
            const Vertex first = corner(band, side, own);
            const Vertex opposite = corner(band + 1, side + 1, own);
            geometry.AddTriangle(first, corner(band, side + 1, own), opposite);
            geometry.AddTriangle(first, opposite, corner(band + 1, side, own));
        }
    }
    // Reversed, so that the first cap faces away from the rest of the solid.
    AddCap(geometry, Ring(rings.front().rbegin(), rings.front().rend()));
    AddCap(geometry, rings.back());
    return geometry;
}

Ring Raised(const Outline& outline, QVector3D centre)
{
    Ring ring;
    for (const QVector2D point : outline) {
        ring.push_back(QVector3D(point, 0) + centre);
    }
    return ring;
}

Outline Rounded(QVector2D size, float radius, int segments)
{
    // The centres of the corner arcs, seen from the middle of the outline.
    const QVector2D inner = size / 2 - QVector2D(radius, radius);
    Outline outline;
    int quarter = 0;
    for (const QVector2D sign : {QVector2D(1, 1), QVector2D(-1, 1), QVector2D(-1, -1), QVector2D(1, -1)}) {
        for (int step = 0; step <= segments; ++step) {
            const float angle = (float(quarter) + float(step) / float(segments)) * std::numbers::pi_v<float> / 2;
            const QVector2D point = inner * sign + radius * QVector2D(std::cos(angle), std::sin(angle));
            const auto coincides = [point](QVector2D other) { return point.distanceToPoint(other) < Tiny; };
            // Arcs that meet, or shrink to a point at radius 0, would repeat points and create
            // sides without length. Dropping them changes the count: with one segment, radius 0
            // leaves 4 points and a small radius 8.
            if (std::ranges::none_of(outline, coincides)) {
                outline.push_back(point);
            }
        }
        ++quarter;
    }
    return outline;
}

} // namespace

Outline RoundedRectangle(QVector2D size, float radius)
{
    return Rounded(size, radius, CornerSegments);
}

Outline Circle(float diameter)
{
    return RoundedRectangle({diameter, diameter}, diameter / 2);
}

Geometry Box(QVector3D corner, QVector3D opposite, float bevel)
{
    // The two corners may come in any order, since only their middle and absolute distances are
    // used.
    const QVector3D centre = (corner + opposite) / 2;
    const QVector3D span = opposite - corner;
    const QVector2D size(std::abs(span.x()), std::abs(span.y()));
    const QVector3D half = AxisZ * std::abs(span.z()) / 2;
    const Outline full = Rounded(size, bevel, 1);
    if (bevel <= 0) {
        return Loft({Raised(full, centre - half), Raised(full, centre + half)});
    }
    // Half the bevel as radius, not 0, keeps 8 points as in the full outline. Width and height
    // must exceed three bevels, or arcs of this smaller outline meet and the counts differ.
    const Outline end = Rounded(size - 2 * QVector2D(bevel, bevel), bevel / 2, 1);
    const QVector3D shoulder = half - AxisZ * bevel;
    // From low z to high, as Loft's winding requires. A depth of 0.1 with a bevel of 0.01 puts the
    // rings at -0.05, -0.04, 0.04 and 0.05 from the centre.
    return Loft({Raised(end, centre - half), Raised(full, centre - shoulder), Raised(full, centre + shoulder),
                 Raised(end, centre + half)});
}

Geometry Plate(QVector2D size, float thickness, float radius, float bevel)
{
    const int segments = radius > 0.1f ? 3 * CornerSegments : CornerSegments;
    const Outline full = Rounded(size, radius, segments);
    // Taking the bevel off the radius too keeps the arc centres in place, so the bevel is equally
    // wide all round. A radius above zero must be larger than the bevel, or the front loses its
    // arcs and no longer matches the full outline.
    const Outline front = Rounded(size - 2 * QVector2D(bevel, bevel), radius - bevel, segments);
    return Loft({Raised(full, {}), Raised(full, AxisZ * (thickness - bevel)), Raised(front, AxisZ * thickness)});
}

Geometry Disc(float diameter, float thickness, float bevel)
{
    return Plate({diameter, diameter}, thickness, diameter / 2, bevel);
}

Geometry Frame(const QRectF& outer, float barWidth, float thickness)
{
    // A fifth of the smaller dimension keeps each bar well above the three bevels that Box needs.
    const float bevel = std::min(barWidth, thickness) / 5;
    // The top of a QRectF is its smaller y, which is the lower edge here because y points up.
    const QVector2D low(outer.topLeft());
    const QVector2D high(outer.bottomRight());
    const auto bar = [&](float left, float bottom, float right, float top) {
        return Box({left, bottom, 0}, {right, top, thickness}, bevel);
    };
    const float left = low.x() + barWidth;
    const float right = high.x() - barWidth;
    // The upright bars take the full height and the level ones fit between them, so no corner is
    // covered twice.
    return bar(low.x(), low.y(), left, high.y()) + bar(right, low.y(), high.x(), high.y()) +
           bar(left, low.y(), right, low.y() + barWidth) + bar(left, high.y() - barWidth, right, high.y());
}

Geometry Sweep(const Outline& profile, const std::vector<QVector3D>& path)
{
    std::vector<Ring> rings;
    for (size_t index = 0; index < path.size(); ++index) {
        // Zero at the first point, as leaving is at the last, so the ends follow their only
        // segment while inner points take the mean direction of both.
        const QVector3D arriving = path[index] - path[std::max<size_t>(index, 1) - 1];
        const QVector3D leaving = path[std::min(index + 1, path.size() - 1)] - path[index];
        // Level and square to the path: along +z it points to +x. A path going straight up has no
        // such direction, and the profile's x would be lost.
        const QVector3D across = QVector3D::crossProduct(AxisY, arriving.normalized() + leaving.normalized());
        Ring& ring = rings.emplace_back();
        for (const QVector2D point : profile) {
            ring.push_back(path[index] + across.normalized() * point.x() + AxisY * point.y());
        }
    }
    return Loft(rings).Changed([](Vertex& vertex) {
        // With v along z the grain follows a path laid that way, and u runs on without a jump from
        // one face of the profile to the next.
        vertex.uv = {vertex.position.x() + vertex.position.y(), vertex.position.z()};
    });
}

Geometry Printed(const Geometry& geometry, QVector2D size, const QRectF& area)
{
    const QVector2D origin(area.topLeft());
    const QVector2D extent(float(area.width()), float(area.height()));
    return geometry.Changed([&](Vertex& vertex) {
        // Expects geometry centred on the origin. With a size of 2 by 1, the point (1, 0) becomes
        // (1, 0.5), halfway along the area's right edge. Depth is ignored, so the sides repeat the
        // colour at the rim.
        vertex.uv = origin + (vertex.position.toVector2D() / size + QVector2D(0.5f, 0.5f)) * extent;
    });
}

} // namespace Helvard::Sample::Solids
