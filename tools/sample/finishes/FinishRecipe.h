#pragma once

#include <QStringList>

#include <vector>

namespace Helvard::Sample {

/// How a finish looks. The values are those of its material record.
struct FinishLook {
    /// The id of a `SurfaceRecipe`; empty for a plain colour.
    QString surface;
    /// Tints the surface.
    QString color;
    /// Empty unless the finish gives light.
    QString emissive;
    float metalness = 0;
    float roughness = 0.5F;
    float anisotropy = 0;
    float opacity = 1;
};

struct FinishRecipe {
    QString id;
    QString material;
    QString category;
    QStringList types;
    bool premium = false;
    FinishLook look;
};

/// Reads a list of categories, each with its `material`, `category`, `types`, `finishes`, and the `look` that those
/// share unless they say otherwise. Throws `Failure`.
std::vector<FinishRecipe> ReadFinishRecipes(QByteArrayView json);

} // namespace Helvard::Sample
