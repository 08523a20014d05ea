#pragma once

#include "sample/finishes/FinishRecipe.h"
#include "sample/finishes/SurfaceRecipe.h"

#include <QStringList>

#include <nlohmann/json.hpp>

#include <vector>

namespace Helvard::Sample {

struct Surface;

/// The finishes of the sample range: their records for product documents, and their textures and thumbnails.
///
/// A selector is a finish id ("LW1"), a category ("WOOD") or a material ("LAMINATES"). A selector that names nothing,
/// like any other fault in the data files, throws a `Failure`.
class FinishLibrary {
public:
    /// Reads "finishes.json" and "surfaces.json".
    explicit FinishLibrary(const QString& dataFolder);

    /// The finish ids that the selectors stand for, in their order and each once.
    QStringList Ids(const QStringList& selectors) const;

    /// The same finishes as the `finishes` list of an option in `componentsData`.
    nlohmann::ordered_json Offers(const QStringList& selectors) const;

    /// Appends to the product's `finishes`, `finishCategories`, `finishMaterials`, `materials` and `textures`.
    /// Each finish has one master material of the same id, whose textures expect coordinates in metres.
    void AddRecordsTo(nlohmann::ordered_json& product) const;

    /// The entries for "component-translations.json" by which share images name the finishes.
    nlohmann::ordered_json TranslationKeys() const;

    /// Paints every texture and thumbnail into `contentFolder`, under the paths that the records name.
    void WriteImages(const QString& contentFolder) const;

    static QString ThumbnailPath(const QString& finishId);

private:
    std::vector<const FinishRecipe*> Select(const QStringList& selectors) const;
    /// Null for a plain finish.
    const SurfaceRecipe* SurfaceOf(const FinishRecipe& finish) const;
    void WriteSurface(const SurfaceRecipe& recipe, const QString& contentFolder) const;
    /// Of the finishes that have this surface; of the plain ones for an empty id.
    void WriteThumbnails(const QString& surfaceId, const Surface& swatch, const QString& contentFolder) const;

    std::vector<FinishRecipe> m_finishes;
    std::vector<SurfaceRecipe> m_surfaces;
};

} // namespace Helvard::Sample
