/*
 * Computes metal and cloth surfaces point by point, giving each texel a grey tint and a height.
 * The metals share one path: BrushMarks makes streaks, Metal puts them into both tint and height,
 * and the pattern then shades its own relief. InMotifs scales the tile so that one motif is one
 * unit wide, which Arch and IsOddSquare rely on.
 */
#include "sample/finishes/patterns/Patterns.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Helvard::Sample::Patterns {

using namespace Noise;

namespace {

/// The marks of a grinding belt run along y, in about [-1, 1].
float BrushMarks(QVector2D point, Seed seed)
{
    return 0.75F * Fractal(point, {120, 3}, 3, seed, 1.1F) + 0.25F * Smooth(point, {23, 1}, Derive(seed, 9));
}

Texel Metal(float marks, float height)
{
    return {Grey(0.94F + 0.045F * marks), height + 0.006F * marks};
}

QVector2D InMotifs(const PatternSettings& settings, QVector2D point)
{
    return point * static_cast<float>(settings.count);
}

bool IsOddSquare(QVector2D position)
{
    // Half the sum of column and row has a fraction of 0 or 0.5: 3 gives 0.5 and is odd, 4 gives
    // 0. The squares alternate across the tile's edge only if the count is even.
    return Fraction((std::floor(position.x()) + std::floor(position.y())) / 2) > 0;
}

float Arch(float position)
{
    // 0 at whole numbers and 1 halfway between them.
    return std::sin(std::numbers::pi_v<float> * Fraction(position));
}

} // namespace

Texel Brushed(const PatternSettings& settings, QVector2D point)
{
    const float marks = BrushMarks(point, settings.seed);
    Texel texel = Metal(marks, 0);
    // Deeper marks scatter more; and the belt polished some stretches longer than others.
    const float polish = Fractal(point, {3, 2}, 3, Derive(settings.seed, 20), 0.6F);
    // With no marks and no polish this is 0.84; the clamp catches the peaks, where the sum could
    // pass 1.
    texel.roughness = std::clamp(0.84F + 0.18F * marks + 0.12F * polish, 0.4F, 1.0F);
    return texel;
}

Texel Stipple(const PatternSettings& settings, QVector2D point)
{
    const float grain = Fractal(point, {settings.count, settings.count}, 2, settings.seed, 0.8F);
    return {Grey(0.98F + 0.4F * settings.amount * grain), settings.amount * grain};
}

Texel Weave(const PatternSettings& settings, QVector2D point)
{
    const int threads = settings.count;
    const QVector2D position = InMotifs(settings, Warp(point, {9, 9}, 2, 0.0016F, settings.seed));
    // Linen is spun unevenly: each thread swells and thins along its length.
    const float warp = Fractal(point, {threads / 2, 4}, 2, Derive(settings.seed, 1), 1.2F);
    // The frequencies mirror those of the warp, because these threads run along x and the others
    // along y.
    const float weft = Fractal(point, {4, threads / 2}, 2, Derive(settings.seed, 2), 1.2F);

    const bool warpOnTop = IsOddSquare(position);
    // The thread on top is round across its width and sinks to 0.6 of its height at the ends of
    // the square, where it dives under the next one.
    const float crown = warpOnTop ? Arch(position.x()) * (0.6F + 0.4F * Arch(position.y()))
                                  : Arch(position.y()) * (0.6F + 0.4F * Arch(position.x()));
    const float slub = 0.35F * (warp + weft) + 0.4F * (warpOnTop ? warp : weft);
    return {Grey(0.9F + settings.amount * (slub + 0.6F * (crown - 0.5F))), 0.07F * crown + 0.06F * slub};
}

Texel Chequer(const PatternSettings& settings, QVector2D point)
{
    const QVector2D position = InMotifs(settings, point);
    const bool turned = IsOddSquare(position);
    const float face = Ramp(0, 0.06F, std::min(OffLine(position.x()), OffLine(position.y())));
    // Swapping x and y turns the brush marks by a quarter, so neighbouring squares are brushed
    // crosswise.
    Texel texel = Metal(BrushMarks(turned ? QVector2D(point.y(), point.x()) : point, settings.seed), 0.08F * face);
    texel.color *= turned ? 0.86F : 1;
    return texel;
}

Texel Diamonds(const PatternSettings& settings, QVector2D point)
{
    const QVector2D position = InMotifs(settings, point);
    const float rising = position.x() + position.y() / 2;
    const float falling = position.x() - position.y() / 2;
    // Either arch is 0 on a groove, so the two sets of slanting grooves cut out diamonds twice as
    // tall as wide. The 0.02 rounds the groove's floor, where the root would otherwise be
    // infinitely steep; it leaves about 0.14 there, which is where the shading below starts.
    const float cushion = std::sqrt(Arch(rising) * Arch(falling) + 0.02F);
    Texel texel = Metal(0.5F * BrushMarks(point, settings.seed), 1.1F * cushion);
    texel.color *= 0.86F + 0.14F * Ramp(0.14F, 0.4F, cushion);
    return texel;
}

Texel Flutes(const PatternSettings& settings, QVector2D point)
{
    const float reed = Arch(InMotifs(settings, point).x());
    Texel texel = Metal(0.6F * BrushMarks(point, settings.seed), 2.6F * reed);
    // The shade lifts fully where the reed reaches 0.5, a sixth of a motif from the groove.
    texel.color *= 0.7F + 0.3F * Ramp(0, 0.5F, reed);
    return texel;
}

Texel Studs(const PatternSettings& settings, QVector2D point)
{
    const QVector2D position = InMotifs(settings, point);
    const float radius = std::hypot(OffLine(position.x() + 0.5F), OffLine(position.y() + 0.5F));
    const float stud = Ramp(0.35F, 0.29F, radius);
    // A dark ring around the stud. It ends at 0.44, short of the motif's edge at 0.5, so rings of
    // neighbours do not touch.
    const float foot = Ramp(0.44F, 0.33F, radius) * (1 - stud);
    const float grain = Fractal(point, {90, 90}, 2, settings.seed, 1);
    return {Grey(0.88F + 0.08F * stud - 0.16F * foot + 0.025F * grain), 1.3F * stud + 0.012F * grain};
}

} // namespace Helvard::Sample::Patterns
