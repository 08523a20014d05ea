/*
 * Decides whether a draw item can be shown as a flat mirror for a given eye, and with which plane
 * and tint. `Of` accepts the mirror shader outright and puts other materials through cheap tests
 * before it measures triangles. The facets turned to the eye are then gathered in world space, and
 * the largest gives the plane.
 */
#include "platform/graphics/render/FlatMirror.h"

#include "platform/graphics/ShaderNames.h"
#include "platform/graphics/render/ShaderVariant.h"

#include <algorithm>
#include <cmath>

namespace Helvard::Graphics {

namespace {

/// A mirror swallows a little light, least of it green; that is how the eye tells it from an opening.
constexpr QVector3D Silvering{0.87F, 0.91F, 0.9F};

/// What metal must be to count: its roughness, its triangles, and its face in square metres and as a share of all
/// that is turned to the eye.
constexpr float MaximumRoughness = 0.06F;
constexpr std::size_t MaximumTriangles = 500;
constexpr float MinimumArea = 0.15F;
constexpr float MinimumShare = 0.8F;

struct Facet {
    Plane plane;
    float area = 0;
};

// A dot product above 0.9999 allows normals to differ by about 0.8 degrees. Opposite normals never
// coincide, so the two sides of a sheet count as different planes.
bool Coincide(const Plane& a, const Plane& b)
{
    return QVector3D::dotProduct(a.normal, b.normal) > 0.9999F && std::abs(a.distance - b.distance) < 0.001F;
}

bool IsPlainPolishedMetal(const Material& material)
{
    // An unset metallic value counts as 0 and an unset roughness as 1, so a material must state
    // both to pass.
    return material.MaterialShader() == Shader::Main && material.FindFloat(Property::Metallic).value_or(0) >= 1 &&
           material.FindFloat(Property::Roughness).value_or(1) <= MaximumRoughness &&
           !ShaderVariant::IsPatterned(material);
}

std::vector<Facet> FacetsFacing(const DrawItem& item, QVector3D eye)
{
    const Triangles& triangles = item.mesh->SlotTriangles()[item.slot];
    const auto corner = [&](std::size_t i) { return item.world.map(item.mesh->Vertices()[triangles[i]].position); };
    // A matrix that mirrors reverses the order of the corners and so the cross product; this
    // factor turns the normal back.
    const float winding = item.world.determinant() < 0 ? -1 : 1;

    std::vector<Facet> facets;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const QVector3D a = corner(i);
        // The normal points to the side from which the corners run clockwise.
        const QVector3D twiceArea = QVector3D::crossProduct(corner(i + 2) - a, corner(i + 1) - a) * winding;
        const QVector3D normal = twiceArea.normalized();
        const Plane plane{normal, QVector3D::dotProduct(normal, a)};
        if (plane.SignedDistance(eye) > 0)
            facets.push_back({plane, twiceArea.length() / 2});
    }
    return facets;
}

bool IsMostlyIn(const Plane& plane, const std::vector<Facet>& facets)
{
    float inPlane = 0;
    float all = 0;
    for (const Facet& facet : facets) {
        inPlane += Coincide(facet.plane, plane) ? facet.area : 0;
        all += facet.area;
    }
    // With 2 square metres in the plane and 0.4 elsewhere, 2 is at least 0.8 * 2.4 = 1.92 and
    // passes; with 0.6 elsewhere the bar is 2.08 and it fails.
    return inPlane >= MinimumArea && inPlane >= all * MinimumShare;
}

QVector3D TintOf(const Material& material)
{
    const QVector4D color = material.FindVector(Property::BaseColor).value_or(QVector4D(1, 1, 1, 1));
    // A channel of 0.5 becomes about 0.22 in linear light.
    const auto linear = [](float channel) { return std::pow(std::clamp(channel, 0.0F, 1.0F), 2.2F); };
    return QVector3D(linear(color.x()), linear(color.y()), linear(color.z())) * Silvering;
}

} // namespace

std::optional<FlatMirror> FlatMirror::Of(const DrawItem& item, QVector3D eye)
{
    const bool declared = item.ItemShader() == Shader::Mirror;
    // The list holds three indices a triangle, hence the factor 3.
    if (!declared &&
        (!IsPlainPolishedMetal(*item.material) || item.mesh->SlotTriangles()[item.slot].size() > 3 * MaximumTriangles))
        return std::nullopt;

    const std::vector<Facet> facets = FacetsFacing(item, eye);
    const auto largest = std::ranges::max_element(facets, {}, &Facet::area);
    // Even a declared mirror gives nothing when no facet is turned to the eye.
    if (largest == facets.end() || (!declared && !IsMostlyIn(largest->plane, facets)))
        return std::nullopt;
    return FlatMirror{largest->plane, TintOf(*item.material)};
}

bool FlatMirror::Matches(const FlatMirror& other) const
{
    return Coincide(plane, other.plane) && tint == other.tint;
}

} // namespace Helvard::Graphics
