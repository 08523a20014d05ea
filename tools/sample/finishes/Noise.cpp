/*
 * Builds tiling noise from an integer hash. A point is placed among lattice lines whose indices
 * wrap at the tile's edge, and each corner or cell hashes its wrapped indices together with the
 * seed, so that opposite edges of the tile meet the same values. `Fractal` sums octaves of
 * `Smooth`, `Warp` moves a point by two separately seeded `Fractal` values, and `CellAt` scatters
 * one site in each lattice square and compares the nearby ones.
 */
#include "sample/finishes/Noise.h"

#include <array>
#include <limits>

namespace Helvard::Sample::Noise {

namespace {

/// The "lowbias32" integer hash of Chris Wellons.
Seed Scramble(Seed value)
{
    // Each step can be undone, as the multipliers are odd, so different inputs never share a hash;
    // 0 stays 0.
    value = (value ^ (value >> 16U)) * 0x7feb352dU;
    value = (value ^ (value >> 15U)) * 0x846ca68bU;
    return value ^ (value >> 16U);
}

Seed LatticeSeed(Seed seed, int column, int row)
{
    return Scramble(seed + static_cast<Seed>(column) * 0x9e3779b1U + static_cast<Seed>(row) * 0x85ebca77U);
}

/// Two numbers in [0, 1) from the halves of a hash.
QVector2D Halves(Seed hash)
{
    return QVector2D(static_cast<float>(hash & 0xffffU), static_cast<float>(hash >> 16U)) * (1.0F / 0x10000);
}

/// Where a coordinate falls among `count` lattice lines that wrap around.
struct Interval {
    Interval(float coordinate, int count)
    {
        const float scaled = Fraction(coordinate) * static_cast<float>(count);
        // `Fraction` can round up to 1 for a tiny negative coordinate. With a `count` of 4,
        // `scaled` is then 4, and the cap keeps `low` at 3 with an offset of 1.
        low = std::min(static_cast<int>(scaled), count - 1);
        high = low + 1 == count ? 0 : low + 1;
        offset = scaled - static_cast<float>(low);
    }

    int low;
    int high;
    float offset;
};

float Ease(float from, float to, float t)
{
    return from + (to - from) * t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

Seed Derive(Seed seed, int index)
{
    return Scramble(seed * 0x2c1b3c6dU + static_cast<Seed>(index) + 1);
}

float Random(Seed seed, int index)
{
    return Halves(Derive(seed, index)).x();
}

float Smooth(QVector2D point, Frequency frequency, Seed seed)
{
    const Interval x(point.x(), frequency.across);
    const Interval y(point.y(), frequency.along);
    // `LatticeSeed` merely adds the seed to its products, so two unscrambled seeds could give the
    // same lattice moved by a column or a row.
    const Seed lattice = Scramble(seed);
    const auto slope = [lattice](int column, int row, float dx, float dy) {
        const QVector2D gradient = Halves(LatticeSeed(lattice, column, row));
        return (gradient.x() - 0.5F) * dx + (gradient.y() - 0.5F) * dy;
    };
    const float below =
        Ease(slope(x.low, y.low, x.offset, y.offset), slope(x.high, y.low, x.offset - 1, y.offset), x.offset);
    const float above =
        Ease(slope(x.low, y.high, x.offset, y.offset - 1), slope(x.high, y.high, x.offset - 1, y.offset - 1), x.offset);
    return 3.6F * Ease(below, above, y.offset);
}

float Fractal(QVector2D point, Frequency frequency, int octaves, Seed seed, float gain)
{
    float sum = 0;
    float power = 0;
    float strength = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Gradient noise is zero on its lattice, so the octaves must not share one.
        point += QVector2D(0.317F, 0.173F);
        // Doubling keeps the frequencies whole, so each octave still tiles: 3 across becomes 6,
        // then 12.
        sum += strength * Smooth(point, {frequency.across << octave, frequency.along << octave}, Derive(seed, octave));
        power += strength * strength;
        strength *= gain;
    }
    // The strengths of independent octaves add up by their squares, so this keeps the spread alike
    // for any gain: two octaves at 0.5 are divided by the root of 1.25. `octaves` must be at least
    // 1, or this is 0 / 0.
    return sum / std::sqrt(power);
}

QVector2D Warp(QVector2D point, Frequency frequency, int octaves, float amount, Seed seed)
{
    return point + amount * QVector2D(Fractal(point, frequency, octaves, Derive(seed, 0)),
                                      Fractal(point, frequency, octaves, Derive(seed, 1)));
}

Cell CellAt(QVector2D point, int count, Seed seed)
{
    struct Site {
        QVector2D offset;
        Seed seed;
    };
    const Interval x(point.x(), count);
    const Interval y(point.y(), count);
    const auto wrap = [count](int index) { return index < 0 ? count - 1 : (index == count ? 0 : index); };
    const Seed lattice = Scramble(seed);

    std::array<Site, 9> sites{};
    auto* next = sites.begin();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Seed site = LatticeSeed(lattice, wrap(x.low + dx), wrap(y.low + dy));
            const QVector2D corner(static_cast<float>(dx) - x.offset, static_cast<float>(dy) - y.offset);
            *next++ = {corner + Halves(site), site};
        }
    }

    const Site& own =
        *std::ranges::min_element(sites, {}, [](const Site& site) { return site.offset.lengthSquared(); });
    float inset = std::numeric_limits<float>::max();
    for (const Site& other : sites) {
        if (&other == &own)
            continue;
        const QVector2D apart = other.offset - own.offset;
        // The distance from the point to the line midway between the two sites. With the own site
        // at -0.2 and the other at 0.6 on one axis, it is 0.32 / 1.6 = 0.2.
        inset = std::min(inset, QVector2D::dotProduct(other.offset + own.offset, apart) /
                                    (2 * std::sqrt(apart.lengthSquared())));
    }
    return {inset, std::sqrt(own.offset.lengthSquared()), own.seed};
}

} // namespace Helvard::Sample::Noise
