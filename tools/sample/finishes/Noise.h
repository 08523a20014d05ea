#pragma once

#include <QVector2D>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <cstdint>

/// Noise that tiles: every function here repeats with period 1 in both coordinates, and depends on nothing but its
/// arguments.
namespace Helvard::Sample::Noise {

using Seed = std::uint32_t;

/// How many features fit into the tile, across and along.
struct Frequency {
    int across;
    int along;
};

/// A new, unrelated seed for each index.
Seed Derive(Seed seed, int index);

/// Uniform in [0, 1).
float Random(Seed seed, int index = 0);

/// Gradient noise in about [-1, 1].
float Smooth(QVector2D point, Frequency frequency, Seed seed);

/// Octaves of `Smooth`, each twice as fine as the last and `gain` times as strong; in about [-1, 1].
float Fractal(QVector2D point, Frequency frequency, int octaves, Seed seed, float gain = 0.5F);

/// The point, pushed about by fractal noise by up to `amount` tiles.
QVector2D Warp(QVector2D point, Frequency frequency, int octaves, float amount, Seed seed);

struct Cell {
    /// Distance to the cell's nearest edge, in cell widths.
    float inset;
    /// Distance to the cell's centre, in cell widths.
    float radius;
    Seed seed;
};

/// The Voronoi cell that holds the point, out of `count` by `count`.
Cell CellAt(QVector2D point, int count, Seed seed);

/// The distance from the next whole number below.
inline float Fraction(float value)
{
    // Much faster than `std::floor` on processors that have no instruction for it.
    const float rest = value - static_cast<float>(static_cast<int>(value));
    return rest < 0 ? rest + 1 : rest;
}

/// 0 up to `from`, 1 from `to` on, and smooth between; `to` may be the smaller.
inline float Ramp(float from, float to, float value)
{
    const float t = std::clamp((value - from) / (to - from), 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

/// The distance from a value to the nearest whole number.
inline float OffLine(float value)
{
    return std::abs(Fraction(value + 0.5F) - 0.5F);
}

inline QVector3D Mix(QVector3D from, QVector3D to, float share)
{
    return from + (to - from) * std::clamp(share, 0.0F, 1.0F);
}

} // namespace Helvard::Sample::Noise
