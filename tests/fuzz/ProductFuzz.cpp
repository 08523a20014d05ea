// A product document as the back end sends it: read into records and tables, then its blank design and each of its
// predesigns taken through the blueprint stage, as entering the 3D view does.

#include "FuzzServices.h"
#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "platform/io/Files.h"
#include "rules/service/RuleSet.h"
#include "scene/blueprint/BlueprintBuilder.h"
#include "support/TestPaths.h"

#include <QSet>

#include <cstddef>
#include <cstdint>

namespace Helvard::Fuzzing {
namespace {

/// Predesigns beyond these add time, not paths.
constexpr std::size_t MaxDesigns = 4;
/// Each release that an input names stays in the library, which must not grow through a long run.
constexpr qsizetype MaxReleases = 32;

/// Gives the product's releases a rules file, so that the adjustments ask real rules.
void AddRules(const Data::Product& product)
{
    static const QByteArray rules = Files::Read(Testing::TestFile(u"rules/fixtures/rules.json"_s)).value();
    static QSet<QString> added;
    QStringList releases{product.productRelease};
    for (const Data::ProductRelease& release : product.releases)
        releases.append(release.id);
    for (const QString& release : std::as_const(releases)) {
        if (added.size() < MaxReleases && !added.contains(release)) {
            added.insert(release);
            Controllers::RulesController::Instance().AddRuleSet(Data::RuleSet(rules, release));
        }
    }
}

void BuildBlueprint(const Data::ProductPtr& product, const Data::DesignPtr& source)
{
    const Data::DesignPtr design = source->CreateCopy();
    Data::DataStore::Instance().SetCurrentDesign(design);
    BlueprintBuilder builder(product, design);
    try {
        builder.MakeDesignAdjustments();
    } catch (const std::exception&) {
        // The rebuild goes on with the design as it stands, as the app's does.
    }
    try {
        builder.Build();
    } catch (const std::exception&) {
        // The app's guard logs it, and the car stays as it was.
    }
}

} // namespace
} // namespace Helvard::Fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Helvard;
    Fuzzing::FuzzServices& services = Fuzzing::FuzzServices::Get();

    Data::ProductPtr product;
    try {
        product =
            Data::Product::FromJson(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        product->PopulateDictionariesNow();
    } catch (const std::exception&) {
        // The loader's guard logs it and goes on without the product.
        return 0;
    }

    services.store.SetProducts({product});
    services.store.SetSelectedProduct(product);
    Fuzzing::AddRules(*product);

    product->CreateEmptyDesign();
    std::size_t built = 0;
    for (const auto& [id, design] : product->Designs()) {
        if (built++ >= Fuzzing::MaxDesigns)
            break;
        Fuzzing::BuildBlueprint(product, design);
    }

    services.store.SetCurrentDesign(nullptr);
    services.store.SetSelectedProduct(nullptr);
    services.store.SetProducts({});
    return 0;
}
