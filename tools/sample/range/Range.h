#pragma once

#include "data/reference/Country.h"
#include "sample/finishes/FinishLibrary.h"
#include "sample/models/ModelSource.h"
#include "sample/range/Components.h"
#include "sample/range/DataFile.h"

#include <QStringList>

#include <vector>

namespace Helvard::Sample {

/// What a product of "products.json" offers. Finishes are given as selectors of the finish library.
struct ProductSpec {
    QString id;
    /// A market of "products.json", or "marine".
    QString soldIn;
    /// The first shape and type are those of the blank design.
    QStringList shapes;
    QStringList carTypes;
    QStringList wallMaterials;
    QStringList floorMaterials;
    QStringList doorFinishes;
    QStringList skirtingFinishes;
    /// Those of "components.json" that it has beside the basics.
    QStringList components;
    QStringList designs;
    /// Fields that go into its document as they are.
    Document document;
    /// Laid over the `choices` of each of its predesigns.
    Document designChoices;

    HELVARD_JSON_RECORD(ProductSpec, id, soldIn, shapes, carTypes, wallMaterials, floorMaterials, doorFinishes,
                        skirtingFinishes, components, designs)
};

/// Where products are sold. A market that lists nothing takes every country that no earlier one does.
struct Market {
    QString id;
    QStringList countries;
    QStringList regions;

    HELVARD_JSON_RECORD(Market, id, countries, regions)
};

/// The sample range as its data files describe it, and the models that are built from them.
struct Range {
    /// Throws `Failure` for a data file that is missing or faulty.
    explicit Range(const QString& folder);

    [[nodiscard]] const ProductSpec& Product(const QString& id) const;
    [[nodiscard]] std::vector<const ProductSpec*> ProductsSoldIn(const Data::Country& country) const;

    QString dataFolder;
    FinishLibrary finishes;
    Components components;
    /// "fittings.json": the materials of everything whose finish the user does not choose.
    Document fittings;
    /// "designs.json".
    Document designs;
    std::vector<ProductSpec> products;
    std::vector<Market> markets;
    /// Every shape that some product has.
    QStringList shapes;
    std::vector<ModelSource> models;
};

/// The entries of `specs` that `product` has, in the order of `specs`.
template <typename Spec>
std::vector<Spec> Offered(const std::vector<Spec>& specs, const ProductSpec& product)
{
    std::vector<Spec> offered = specs;
    std::erase_if(offered, [&](const Spec& spec) { return !product.components.contains(spec.id); });
    return offered;
}

} // namespace Helvard::Sample
