#pragma once

#include "platform/core/JsonRecord.h"

#include <QStringList>

#include <vector>

namespace Helvard::Sample {

/// One entry of "surfaces.json": a seamless tile, which any number of finishes may share.
struct SurfaceRecipe {
    QString id;
    /// The name of one of the `Patterns`.
    QString pattern;
    /// Width and height of the tile, in metres.
    std::vector<float> size;
    /// Width and height of its images.
    int pixels = 512;
    /// How many metres of the surface a thumbnail shows.
    float swatch = 0.3F;
    /// Whether it gets a normal map, which costs frame time.
    bool relief = false;
    /// Whether it gets a roughness map, which costs frame time.
    bool sheen = false;

    // See `PatternSettings`. The colours are "#RRGGBB".
    int seed = 0;
    int count = 1;
    float amount = 1;
    QStringList colors;

    HELVARD_JSON_RECORD(SurfaceRecipe, id, pattern, size, pixels, swatch, relief, sheen, seed, count, amount, colors)
};

} // namespace Helvard::Sample
