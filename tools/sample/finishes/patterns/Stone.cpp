#include "sample/finishes/patterns/Patterns.h"

#include <cmath>
#include <numbers>
#include <span>

namespace Helvard::Sample::Patterns {

using namespace Noise;

namespace {

/// One square of a floor, cut from its own place in the block.
struct Slab {
    Slab(const PatternSettings& settings, QVector2D tilePoint)
    {
        const auto count = static_cast<float>(settings.count);
        const QVector2D position(Fraction(tilePoint.x()) * count, Fraction(tilePoint.y()) * count);
        const auto column = static_cast<int>(position.x());
        const auto row = static_cast<int>(position.y());
        seed = Derive(settings.seed, row * settings.count + column);
        odd = (column + row) % 2 == 1;
        point = QVector2D(Fraction(position.x()), Fraction(position.y())) / count +
                QVector2D(Random(seed, 1), Random(seed, 2));
        face = Ramp(0.0003F, 0.0016F, std::min(OffLine(position.x()), OffLine(position.y())) / count);
    }

    Texel Grouted(Texel stone) const
    {
        const QVector3D grout = stone.color * 0.5F + Grey(0.22F);
        return {Mix(grout, stone.color, face), stone.height + 0.3F * face};
    }

    Seed seed;
    /// True for every other slab, as on a chessboard.
    bool odd;
    QVector2D point;
    /// 0 in a joint, 1 on the stone.
    float face;
};

/// 1 on the zeros of `field`, falling off softly over about `width` on either side.
float Near(float field, float width)
{
    const float relative = field / width;
    return std::exp(-relative * relative);
}

/// 1 within `width` of the zeros of `field`, with an edge as sharp as a crack's.
float Vein(float field, float width)
{
    return Ramp(1, 0.55F, std::abs(field) / width);
}

QVector3D MarbleColor(std::span<const QVector3D, 3> colors, float veining, const Slab& slab)
{
    // The rock was folded while soft: its veins follow the bedding, which crosses the slab at a slant, and wander in
    // folds and crumples of their own.
    const QVector2D slanted(slab.point.x() + 0.8F * slab.point.y(), 0.45F * (slab.point.y() - 0.8F * slab.point.x()));
    const QVector2D folded = Warp(slanted, {3, 3}, 4, 0.12F, Derive(slab.seed, 3));
    const QVector2D crumpled = Warp(folded, {11, 11}, 3, 0.005F, Derive(slab.seed, 4));

    // A vein is where a field crosses zero; where the field changes slowly, the vein is wide.
    const float thickness = Ramp(-0.5F, 0.7F, Fractal(slanted, {2, 3}, 2, Derive(slab.seed, 5)));
    // The trunks run with the bedding, a few to a slab, and wander, meet and part where the rock was folded.
    const float flow = 3.2F * crumpled.x() + 0.8F * Fractal(crumpled, {2, 3}, 5, Derive(slab.seed, 6), 0.55F);
    const float main = 0.25F * std::sin(std::numbers::pi_v<float> * flow);
    const float trunk = Vein(main, 0.004F + 0.012F * thickness);
    const float bed = Near(main, 0.05F + 0.1F * thickness);
    // Side veins branch off the trunks and thin out away from them.
    const float side = Fractal(crumpled, {6, 7}, 4, Derive(slab.seed, 7), 0.5F);
    const float branches =
        Vein(side, (0.003F + 0.006F * thickness) * (0.4F + 0.6F * Near(main, 0.12F))) * Near(main, 0.22F);
    const float hairs = Vein(Fractal(crumpled, {17, 19}, 3, Derive(slab.seed, 8), 0.6F), 0.006F);

    const float mottle = Fractal(slab.point, {40, 40}, 3, Derive(slab.seed, 9), 0.75F);
    const float clouds = 0.3F + 0.5F * Fractal(folded, {4, 5}, 4, Derive(slab.seed, 10), 0.6F) + 0.12F * mottle;
    const QVector3D ground = Mix(colors[0], colors[1], clouds + 0.35F * bed);
    // Veins are stained unevenly along their length, and fade where they thin.
    const float stain = 0.55F + 0.45F * Ramp(-0.6F, 0.6F, Fractal(folded, {5, 4}, 2, Derive(slab.seed, 11)));
    const QVector3D vein = Mix(Mix(colors[1], colors[2], 0.55F), colors[2], stain);
    const float strength = veining * (0.9F * trunk * (0.5F + 0.5F * thickness) + 0.6F * branches + 0.12F * hairs);
    return Mix(ground, vein, strength * stain);
}

std::span<const QVector3D, 3> MarbleColors(const PatternSettings& settings, std::size_t marble)
{
    return std::span<const QVector3D, 3>(&settings.colors.at(3 * marble + 2) - 2, 3);
}

/// One of the colours from `first` on, a little lighter or darker.
QVector3D GrainColor(const PatternSettings& settings, std::size_t first, Seed grain)
{
    const std::size_t index = first + Derive(grain, 1) % std::max<std::size_t>(settings.colors.size() - first, 1);
    return settings.colors.at(index) * (0.92F + 0.14F * Random(grain, 2));
}

} // namespace

Texel Marble(const PatternSettings& settings, QVector2D point)
{
    const Slab slab(settings, point);
    return slab.Grouted({MarbleColor(MarbleColors(settings, 0), settings.amount, slab)});
}

Texel ChequeredMarble(const PatternSettings& settings, QVector2D point)
{
    const Slab slab(settings, point);
    return slab.Grouted({MarbleColor(MarbleColors(settings, slab.odd ? 1 : 0), settings.amount, slab)});
}

Texel Travertine(const PatternSettings& settings, QVector2D point)
{
    const Slab slab(settings, point);
    const QVector2D bedded = Warp(slab.point, {5, 9}, 3, 0.006F, slab.seed);
    const float bands = Fractal(bedded, {1, 14}, 6, Derive(slab.seed, 3), 0.75F);
    const float mottle = Fractal(slab.point, {40, 90}, 3, Derive(slab.seed, 4), 0.8F);
    const float porosity = Smooth(bedded, {3, 45}, Derive(slab.seed, 5));
    const float pits = Ramp(0.7F, 1.05F, Fractal(bedded, {70, 230}, 2, Derive(slab.seed, 6)) + 0.5F * porosity);

    // The stone was laid down in layers, each of its own tone, that meet along sharp lines.
    const float strata = 7 * bands;
    const auto layer = static_cast<int>(std::floor(strata));
    const float layered = std::lerp(Random(slab.seed, 20 + layer), Random(slab.seed, 21 + layer),
                                    Ramp(0.88F, 1, strata - static_cast<float>(layer)));
    const float tone = 0.42F + 0.25F * bands + 0.45F * (layered - 0.5F) + 0.16F * mottle;
    const QVector3D stone = Mix(settings.colors.at(0), settings.colors.at(1), tone);
    return slab.Grouted({Mix(stone, settings.colors.at(2), 0.7F * pits), -0.2F * pits});
}

Texel Slate(const PatternSettings& settings, QVector2D point)
{
    const Slab slab(settings, point);
    // Slate splits in leaves, which leaves shallow terraces on its face.
    const float relief = 5 * Fractal(slab.point, {4, 8}, 6, slab.seed, 0.52F);
    const float leaves = std::floor(relief) + Ramp(0.8F, 1, Fraction(relief));
    const float grain = Fractal(slab.point, {60, 110}, 3, Derive(slab.seed, 3), 0.9F);
    const float tone = 0.3F + 0.3F * Random(slab.seed, 4) +
                       0.4F * (Random(slab.seed, static_cast<int>(std::floor(relief))) - 0.5F) + 0.2F * grain +
                       0.2F * Smooth(slab.point, {5, 12}, Derive(slab.seed, 5));
    return slab.Grouted({Mix(settings.colors.at(0), settings.colors.at(1), tone),
                         slab.face * (0.35F * leaves + 0.2F * relief + 0.06F * grain)});
}

Texel Granite(const PatternSettings& settings, QVector2D point)
{
    const Slab slab(settings, point);
    const QVector2D ragged = Warp(slab.point, {130, 130}, 2, 0.003F, slab.seed);
    const QVector3D coarse = GrainColor(settings, 0, CellAt(ragged, 150, slab.seed).seed);
    const QVector3D fine = GrainColor(settings, 0, CellAt(ragged, 330, Derive(slab.seed, 3)).seed);
    const float drift = 1 + 0.06F * Fractal(slab.point, {6, 6}, 3, Derive(slab.seed, 4));
    return slab.Grouted({Mix(coarse, fine, 0.42F) * drift});
}

Texel Terrazzo(const PatternSettings& settings, QVector2D point)
{
    const float sand = Smooth(point, {400, 400}, settings.seed);
    const float clouds = Fractal(point, {8, 8}, 2, Derive(settings.seed, 1));
    QVector3D color = settings.colors.at(0) * (1 + 0.05F * sand + 0.015F * clouds);

    // Fine chips first, so that the large ones cover them.
    const QVector2D broken = Warp(point, {2 * settings.count, 2 * settings.count}, 1,
                                  0.05F / static_cast<float>(settings.count), settings.seed);
    for (const int fineness : {5, 2, 1}) {
        const int count = settings.count * fineness;
        const Cell chip = CellAt(broken, count, Derive(settings.seed, 10 + fineness));
        if (Random(chip.seed, 3) > settings.amount)
            continue;
        const float outline = std::min(chip.inset - 0.06F - 0.2F * Random(chip.seed, 4), 0.55F - chip.radius);
        const float blur = static_cast<float>(count) * 0.0006F;
        color = Mix(color, GrainColor(settings, 1, chip.seed) * (1 + 0.03F * sand), Ramp(-blur, blur, outline));
    }
    return {color};
}

Texel Concrete(const PatternSettings& settings, QVector2D point)
{
    const float clouds = Fractal(Warp(point, {4, 4}, 1, 0.03F, settings.seed), {4, 3}, 7, settings.seed, 0.84F);
    const float runs = Fractal(point, {30, 3}, 3, Derive(settings.seed, 1));
    const float sand = Smooth(point, {420, 420}, Derive(settings.seed, 2));
    const Cell bubble = CellAt(point, 60, Derive(settings.seed, 3));
    const float size = 0.2F * std::pow(Random(bubble.seed), 9.0F);
    const float hole = Ramp(size + 0.03F, size - 0.03F, bubble.radius + 0.04F * sand) * Ramp(0.02F, 0.06F, size);

    const float tone = 0.5F + 0.55F * clouds + 0.09F * runs + 0.14F * sand;
    return {Mix(settings.colors.at(0), settings.colors.at(1), tone) * (1 - 0.35F * hole),
            0.04F * sand + 0.1F * clouds - 0.5F * hole};
}

} // namespace Helvard::Sample::Patterns
