#pragma once

#include "sample/finishes/Noise.h"

#include <QVector2D>
#include <QVector3D>

#include <vector>

namespace Helvard::Sample {

/// One point of a surface.
struct Texel {
    /// sRGB, 0 to 1.
    QVector3D color{1, 1, 1};
    /// Millimetres.
    float height = 0;
    /// Times the finish's roughness, where the recipe asks for a roughness map.
    float roughness = 1;
};

/// What a recipe tells its pattern. Each pattern says what it makes of the values.
struct PatternSettings {
    Noise::Seed seed = 0;
    std::vector<QVector3D> colors;
    int count = 1;
    float amount = 1;
    /// Of the tile, in metres.
    QVector2D size{1, 1};
};

/// Gives the texel at a point of the unit tile (y up, and along any grain). It must repeat with period 1.
using Pattern = Texel (*)(const PatternSettings& settings, QVector2D point);

inline QVector3D Grey(float level)
{
    return {level, level, level};
}

namespace Patterns {

// Wood. Colours: light wood, dark wood, pores. `count` boards lie side by side; `amount` is the share of them that is
// crown cut, with arches in the grain, where the rest is straight. A veneer's figure is drawn for boards of a tile
// about 1.1 m wide; a wider tile has more boards of the same kind, so that a wall shows fewer repeats.
Texel Veneer(const PatternSettings& settings, QVector2D point);
Texel Planks(const PatternSettings& settings, QVector2D point);
Texel Slats(const PatternSettings& settings, QVector2D point);

// Stone, laid in `count` by `count` slabs.
/// Colours: ground, clouds, veins; `amount` scales the veins.
Texel Marble(const PatternSettings& settings, QVector2D point);
/// Two marbles, of three colours each, in turn.
Texel ChequeredMarble(const PatternSettings& settings, QVector2D point);
/// Colours: light band, dark band, pits.
Texel Travertine(const PatternSettings& settings, QVector2D point);
/// Colours: dark, light.
Texel Slate(const PatternSettings& settings, QVector2D point);
/// Colours: the minerals, in equal shares.
Texel Granite(const PatternSettings& settings, QVector2D point);

// Cast materials.
/// Colours: the binder, then the chips. The largest lie `count` to a row; `amount` is how densely they lie.
Texel Terrazzo(const PatternSettings& settings, QVector2D point);
/// Colours: dark, light.
Texel Concrete(const PatternSettings& settings, QVector2D point);

// Sheet goods, in greys that the finish's colour tints; `count` motifs make a row.
Texel Brushed(const PatternSettings& settings, QVector2D point);
/// A fine, even grain, `amount` millimetres deep.
Texel Stipple(const PatternSettings& settings, QVector2D point);
/// `amount` is how much the threads differ in tone.
Texel Weave(const PatternSettings& settings, QVector2D point);
Texel Chequer(const PatternSettings& settings, QVector2D point);
Texel Diamonds(const PatternSettings& settings, QVector2D point);
Texel Flutes(const PatternSettings& settings, QVector2D point);
Texel Studs(const PatternSettings& settings, QVector2D point);

// Prints; `count` motifs make a row. Colours: ground, then motif, unless said otherwise.
/// `count` ridges fade from the ground's colour at the top to the motif's at the bottom.
Texel Mist(const PatternSettings& settings, QVector2D point);
Texel Fans(const PatternSettings& settings, QVector2D point);
/// Colours: light, middle and dark bands.
Texel Onyx(const PatternSettings& settings, QVector2D point);
Texel Lattice(const PatternSettings& settings, QVector2D point);
Texel Rings(const PatternSettings& settings, QVector2D point);

} // namespace Patterns

} // namespace Helvard::Sample
