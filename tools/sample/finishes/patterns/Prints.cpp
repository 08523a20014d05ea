/*
 * Turns a point of the tile into a texel of a flat pattern, without keeping anything between
 * calls. The line motifs scale the point by the count, measure its distance from the nearest line
 * or circle, and pass that through Stroke and Printed to become a mix of two colours. The misty
 * ridges and the banded stone are built from seeded noise instead.
 */
#include "sample/finishes/patterns/Patterns.h"

#include <cmath>
#include <numbers>

namespace Helvard::Sample::Patterns {

using namespace Noise;

namespace {

/// How much of a point a line of the given half-width covers.
float Stroke(float distance, float halfWidth)
{
    // In the units of the distance passed in. A half-width below this, such as 0.004, puts the
    // inner limit at -0.002, so such a line stays a little short of full ink even at its centre.
    constexpr float Blur = 0.006F;
    return Ramp(halfWidth + Blur, halfWidth - Blur, std::abs(distance));
}

Texel Printed(const PatternSettings& settings, float ink)
{
    return {Mix(settings.colors.at(0), settings.colors.at(1), ink)};
}

} // namespace

Texel Mist(const PatternSettings& settings, QVector2D point)
{
    const float height = Fraction(point.y());
    float ink = 0;
    for (int ridge = 0; ridge < settings.count; ++ridge) {
        const float nearness = static_cast<float>(ridge + 1) / static_cast<float>(settings.count);
        const float outline = Fractal({point.x(), 0.37F}, {2, 1}, 7, Derive(settings.seed, ridge), 0.46F);
        // Positive below the ridge's outline. With a count of 4 the outlines sit around 0.64 for
        // the first ridge and 0.22 for the last, so ridges must be painted in this order for near
        // ones to cover far ones.
        const float below = 0.78F - 0.56F * nearness + 0.05F * outline - height;
        const float clearOfMist = 0.3F + 0.7F * std::exp(-9 * std::max(below, 0.0F));
        ink = std::lerp(ink, (0.12F + 0.88F * nearness) * clearOfMist, Ramp(-0.001F, 0.001F, below));
    }
    // The foot dissolves into the colour of the sky, so that the picture joins its own top.
    return Printed(settings, ink * Ramp(0, 0.2F, height));
}

Texel Fans(const PatternSettings& settings, QVector2D point)
{
    // Discs of radius 1/2 lie in staggered rows 1/2 apart, each row over the one above it, like scales.
    const QVector2D position = point * static_cast<float>(settings.count);
    const auto fromCentre = [position](float row) {
        return QVector2D(Fraction(position.x() + row / 2) - 0.5F, position.y() - row / 2);
    };
    const float row = std::floor(position.y() * 2);
    // A point outside the disc of its own row lies in one of the next row. At (0.9, 0.4), row 0
    // gives (0.4, 0.4), which is too far out, and row 1 gives (-0.1, -0.1).
    const QVector2D offset = fromCentre(row).length() < 0.5F ? fromCentre(row) : fromCentre(row + 1);

    constexpr float RaysPerRadian = 14 / std::numbers::pi_v<float>;
    const QVector2D fromFoot = offset + QVector2D(0, 0.5F);
    // The angle to the nearest ray, in radians. Multiplied by the distance from the foot it
    // becomes a length, which keeps a ray equally thick from end to end.
    const float ray = OffLine(std::atan2(fromFoot.x(), fromFoot.y()) * RaysPerRadian) / RaysPerRadian;
    const float rays = Stroke(ray * fromFoot.length(), 0.004F) * Ramp(0.44F, 0.43F, offset.length());
    const float rim = std::max(Stroke(offset.length() - 0.487F, 0.01F), Stroke(offset.length() - 0.435F, 0.004F));
    const float leaf = 0.88F + 0.12F * Fractal(point, {6, 6}, 4, settings.seed);
    return Printed(settings, std::max(rim, 0.85F * rays) * leaf);
}

Texel Onyx(const PatternSettings& settings, QVector2D point)
{
    const QVector2D flow =
        Warp(Warp(point, {2, 3}, 2, 0.07F, settings.seed), {6, 8}, 6, 0.014F, Derive(settings.seed, 1));
    // The sum grows by 1 across the tile in either direction, so the bands slant and still meet at
    // its edges.
    const QVector2D layer(flow.x() + flow.y(), 0.37F);
    const float bands = Fractal(layer, {settings.count, 1}, 6, Derive(settings.seed, 2), 0.66F);
    const float clouds = Fractal(flow, {5, 7}, 5, Derive(settings.seed, 3), 0.65F);
    const float depth = 0.45F + 0.5F * bands + 0.25F * clouds;
    return {Mix(Mix(settings.colors.at(0), settings.colors.at(1), depth * 1.4F), settings.colors.at(2),
                Ramp(0.6F, 1.15F, depth))};
}

Texel Lattice(const PatternSettings& settings, QVector2D point)
{
    const QVector2D position = point * static_cast<float>(settings.count);
    const float x = OffLine(position.x());
    const float y = OffLine(position.y());
    const float frame = Stroke(std::min(x, y), 0.025F);
    const float pane = Stroke(std::min(x, y) - 0.2F, 0.012F);
    // Short bars on the middle lines of a cell, cut off at 0.2 so that they join frame and pane
    // without crossing the pane.
    const float ties = Stroke(0.5F - std::max(x, y), 0.012F) * Ramp(0.21F, 0.2F, std::min(x, y));
    return Printed(settings, std::max({frame, pane, ties}));
}

Texel Rings(const PatternSettings& settings, QVector2D point)
{
    const QVector2D position = point * static_cast<float>(settings.count);
    const auto ring = [position](float shift) {
        // Circles of radius 1/2 around the grid points; the second set, shifted by half a cell,
        // interlaces with the first.
        return Stroke(std::hypot(OffLine(position.x() + shift), OffLine(position.y() + shift)) - 0.5F, 0.013F);
    };
    return Printed(settings, std::max(ring(0), ring(0.5F)));
}

} // namespace Helvard::Sample::Patterns
