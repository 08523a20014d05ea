/*
 * Loads the range from its data files and derives the rest from them. The constructor reads
 * components and products, collects the shapes of the products and only then builds the models.
 * The lookups afterwards hand out references and pointers into `products`, so that list must not
 * change while they are in use.
 */
#include "sample/range/Range.h"

#include "data/constants/ProductIds.h"
#include "sample/models/Models.h"

#include <algorithm>

namespace Helvard::Sample {
namespace {

/// A product is the file's `base` with its own fields laid over it.
std::vector<ProductSpec> ReadProducts(const Document& file)
{
    std::vector<ProductSpec> products;
    for (const Document& own : file.at("products")) {
        // References are expanded before the merge, so that shared objects are merged field by
        // field too. A merge patch replaces lists as a whole and removes fields that are null: a
        // base list [1, 2] under an own list [3] gives [3].
        Document merged = Expanded(file.at("base"), file.at("shared"));
        merged.merge_patch(Expanded(own, file.at("shared")));
        // Each group is itself a list, and its entries follow the components that the product
        // lists directly.
        for (const Document& group : merged.at("componentGroups"))
            Append(merged["components"], group);
        products.push_back(ToRecord<ProductSpec>(merged));
        // These two are not in the JSON record of `ProductSpec`, so `ToRecord` leaves them out and
        // they are copied by hand.
        products.back().document = merged.at("document");
        products.back().designChoices = merged.at("designChoices");
    }
    return products;
}

QStringList HorizontalDesigns(const Document& designs)
{
    QStringList ids;
    for (const Document& design : designs.at("designs")) {
        if (design.value("panelOrientation", "") == "HOR")
            ids << design.at("id").get<QString>();
    }
    return ids;
}

// Five models depend on the car's shape and four do not: three shapes give 3 * 5 + 4 = 19 models.
std::vector<ModelSource> BuildModels(const Range& range)
{
    const Components& components = range.components;
    std::vector<ModelSource> models;
    for (const QString& shape : range.shapes) {
        const Car car(shape);
        models.push_back(CabinModel(car, HorizontalDesigns(range.designs)));
        models.push_back(EntranceModel(car, components.doors));
        models.push_back(CeilingsModel(car, components.ceilings));
        models.push_back(FaceplatesModel(car, components.cops));
        models.push_back(MirrorFramesModel(car, components.mirrors));
    }
    models.push_back(ControlsModel(components.cops));
    models.push_back(ScreensModel(components.screens));
    models.push_back(RailsModel(components.handrails));
    models.push_back(TrimsModel());
    return models;
}

// The first match wins, so a market that lists nothing hides those after it and belongs at the
// end. Without a match the id is empty.
QString MarketOf(const Data::Country& country, const std::vector<Market>& markets)
{
    const auto market = std::ranges::find_if(markets, [&](const Market& candidate) {
        return candidate.countries.contains(country.alpha3) || candidate.regions.contains(country.regionCode) ||
               (candidate.countries.isEmpty() && candidate.regions.isEmpty());
    });
    return market == markets.end() ? QString() : market->id;
}

} // namespace

Range::Range(const QString& folder)
    : dataFolder(folder), finishes(folder), fittings(ReadDataFile(folder + u"/fittings.json"_s)),
      designs(ReadDataFile(folder + u"/designs.json"_s))
{
    const Document componentFile = ReadDataFile(folder + u"/components.json"_s);
    components = ToRecord<Components>(Expanded(componentFile, componentFile.at("shared")));

    const Document productFile = ReadDataFile(folder + u"/products.json"_s);
    products = ReadProducts(productFile);
    markets = ToRecord<std::vector<Market>>(productFile.at("markets"));

    for (const ProductSpec& product : products)
        shapes += product.shapes;
    shapes.removeDuplicates();
    // Has to come last: it reads `shapes`, `components` and `designs` of this range.
    models = BuildModels(*this);
}

const ProductSpec& Range::Product(const QString& id) const
{
    const auto product = std::ranges::find(products, id, &ProductSpec::id);
    if (product == products.end())
        throw Failure(u"There is no product "_s + id);
    return *product;
}

std::vector<const ProductSpec*> Range::ProductsSoldIn(const Data::Country& country) const
{
    std::vector<const ProductSpec*> sold;
    const QString market = MarketOf(country, markets);
    for (const ProductSpec& product : products) {
        const bool modernizationOnly = DataConstants::ProductId::ModernizationProducts.contains(product.id);
        // A modernization product needs both offerings of the country, any other product only the
        // general one.
        if (country.hasOffering && product.soldIn == market && (country.hasModernizationOffering || !modernizationOnly))
            sold.push_back(&product);
    }
    return sold;
}

} // namespace Helvard::Sample
