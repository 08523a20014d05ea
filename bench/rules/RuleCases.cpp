/*
 * Pairs the rules of real rules files with the data objects that the app's questions would hand
 * them, for the benchmarks to evaluate. RealRuleCatalogues reads each rules file and finds a
 * product and design to go with it. RealRuleCases puts those products into the store and then lets
 * AddCases walk a fixed list of questions, which CaseMaker turns into cases or drops. An
 * unreadable file or a release without a fitting product throws Failure, whereas a question that
 * does not suit a design is left out silently.
 */
#include "RuleCases.h"

#include "data/catalogue/Product.h"
#include "data/constants/ComponentTypes.h"
#include "data/design/Design.h"
#include "platform/core/Failure.h"
#include "platform/core/Json.h"
#include "platform/io/Files.h"
#include "rules/design/DesignLookups.h"
#include "rules/questions/EvaluationParameters.h"
#include "support/TestPaths.h"

#include <QDir>

namespace Helvard::Benchmarks {
namespace {

using namespace Data;
using namespace Data::DesignLookups;
using namespace Data::EvaluationParameters;
namespace ComponentType = DataConstants::ComponentType;
using nlohmann::ordered_json;

// Throws when the file gives no text, so a missing file ends the gathering instead of quietly
// leaving fewer rules to measure.
ordered_json ReadJson(const QString& path)
{
    const std::optional<QByteArray> text = Files::Read(path);
    if (!text)
        throw Failure(u"Cannot read %1"_s.arg(path));
    return Json::ParseDocument(*text);
}

ProductPtr ReadProduct(const QString& path)
{
    const std::optional<QByteArray> text = Files::Read(path);
    if (!text)
        throw Failure(u"Cannot read %1"_s.arg(path));
    ProductPtr product = Product::FromJson(*text);
    // Done before the product is handed out, so each caller gets it with its dictionaries filled.
    product->PopulateDictionariesNow();
    return product;
}

/// The first product of the folder, in name order, whose first release is the given one and that has predesigns.
ProductPtr ProductOfRelease(const QString& folder, const QString& release)
{
    // The name order makes the choice repeatable. Each file is parsed in full until one fits, and
    // later ones are not read. With no match the result is null, which RealRuleCatalogues turns
    // into a Failure.
    for (const QFileInfo& file : QDir(folder).entryInfoList({u"*.json"_s}, QDir::Files, QDir::Name)) {
        ProductPtr product = ReadProduct(file.filePath());
        // The check for emptiness has to come before front(). Only the first release counts: a
        // product that lists R2 and then R1 does not match R1.
        if (!product->releases.empty() && product->releases.front().id == release && !product->designs.empty())
            return product;
    }
    return nullptr;
}

/// Asks each question of the rules file about the catalogue's design, as far as the design allows.
class CaseMaker {
public:
    CaseMaker(const RuleCatalogue& catalogue, std::vector<RuleCase>& cases) : m_catalogue(catalogue), m_cases(cases) {}

    /// Adds a case when the file has the rule and the builder can make its data object.
    template <class Build>
    void Add(RuleType type, QLatin1StringView question, Build build)
    {
        // The rule is found by the name of its type alone; the question serves only as a label. A
        // rules file without that rule adds nothing, so catalogues can yield different numbers of
        // cases.
        const auto rule = m_catalogue.rules.find(ToString(type).toStdString());
        if (rule == m_catalogue.rules.end())
            return;
        try {
            // The name joins release, rule and question, as in
            // "tests/wallFinishes/EvaluateWallFinishValidity", which tells apart the cases that
            // share a rule. build() runs before push_back is entered, so a Failure from it leaves
            // the list unchanged. The case gets its own copy of the rule and does not depend on
            // the catalogue for it.
            m_cases.push_back({u"%1/%2/%3"_s.arg(m_catalogue.release, ToString(type), question), *rule, build()});
        } catch (const Failure&) {
            // The question is not asked about a design without the choice.
        }
    }

private:
    // Both are references, so the catalogue and the list must outlive the maker. AddCases ensures
    // this by keeping it as a local variable.
    const RuleCatalogue& m_catalogue;
    std::vector<RuleCase>& m_cases;
};

// Appends the cases of one catalogue in the order of the calls below, which is also their order in
// the JSON. The catalogue's product and design must both be set, as they are dereferenced at once.
void AddCases(const RuleCatalogue& catalogue, std::vector<RuleCase>& cases)
{
    const Design& design = *catalogue.design;
    const Product& product = *catalogue.product;
    const QString cop = ComponentOf(design, ComponentType::COP);
    // value(0) gives an empty string when the design has no such position, where indexing an empty
    // list would be out of range.
    const QString copPosition = PositionsOf(design, ComponentType::COP).value(0);
    const QString wallFinish = FinishOf(design, ComponentType::WallB);
    const auto& accessories = product.componentsData.accessories;
    const auto& ceilings = product.componentsData.ceilings;
    const auto& screens = accessories.infoAndMediaScreens.mediaScreens;

    CaseMaker maker(catalogue, cases);
    const auto add = [&](RuleType type, const char* question, auto build) {
        maker.Add(type, QLatin1StringView(question), build);
    };
    // The builder refers to the candidate, which is a temporary in the calls below. This works
    // because add runs the builder before it returns; a builder kept for later would refer to a
    // dead object.
    const auto filter = [&](const char* question, VariousFilteringRuleType type, const FilteringCandidate& candidate) {
        add(RuleType::variousFilteringRules, question,
            [&] { return GetVariousFilteringParameters(type, design, product, candidate); });
    };

    add(RuleType::signalizationModel, "EvaluateCopValidity",
        [&] { return GetCopEvaluationParameters(design, product, cop, copPosition); });
    add(RuleType::laminateLists, "GetLaminateListForFinish",
        [&] { return GetListEvaluationParameters(product, wallFinish); });
    // Several questions share this one rule. Each brings a data object from a different builder,
    // so each is a case of its own.
    add(RuleType::indiaFinishExceptions, "EvaluateShapeValidity",
        [&] { return GetCarShapeEvaluationParameters(design, product, design.carShape); });
    // FinishOf is called inside the builder, so a Failure from it drops this question alone.
    add(RuleType::indiaFinishExceptions, "EvaluateCeilingFinishValidity", [&] {
        return GetCeilingFinishEvaluationParameters(design, product, FinishOf(design, ComponentType::Ceiling));
    });
    // front() on an empty list is undefined behaviour, not a Failure that CaseMaker could catch,
    // so both lists are checked first.
    if (!ceilings.empty() && !ceilings.front().lights.empty()) {
        add(RuleType::indiaFinishExceptions, "EvaluateCeilingLightValidity",
            [&] { return GetCeilingLightEvaluationParameters(design, product, ceilings.front().lights.front().id); });
    }
    add(RuleType::indiaFinishExceptions, "EvaluateSkirtingFinishValidity", [&] {
        return GetSkirtingFinishEvaluationParameters(design, product, FinishOf(design, ComponentType::Skirting));
    });
    add(RuleType::indiaFinishExceptions, "EvaluateCOPFinishValidity", [&] {
        return GetCOPFinishEvaluationParameters(design, product, FinishOf(design, ComponentType::COP), cop,
                                                copPosition);
    });
    add(RuleType::indiaFinishExceptions, "EvaluateHandrailFinishValidity", [&] {
        return GetHandrailFinishEvaluationParameters(design, product, FinishOf(design, ComponentType::Handrail),
                                                     ComponentOf(design, ComponentType::Handrail));
    });
    add(RuleType::wallPanels, "GetWallPanelPositions",
        [&] { return GetWallPanelSizeParameters(design, product, ComponentType::WallC); });
    add(RuleType::signalizationPositions, "GetInvalidCOPPositions", [&] { return GetCopPositionParameters(design); });
    add(RuleType::handrails, "GetHandrailLengths",
        [&] { return GetHandrailLengthParameters(design, product, ComponentType::WallC); });
    add(RuleType::bufferRails, "GetBufferRailLengths", [&] {
        return GetBufferrailLengthParameters(design, product, PositionsOf(design, ComponentType::BufferRail),
                                             ComponentType::WallB);
    });
    // These five questions all go to the rule variousFilteringRules and differ in the filtering
    // type and in the candidate. An empty candidate is passed where no particular finish or item
    // is asked about.
    filter("EvaluateCarShapeAndTypeCombinationValidity", VariousFilteringRuleType::shapeRule, {});
    filter("EvaluateFloorFinishValidity", VariousFilteringRuleType::floorFinishRule,
           {.carType = FinishOf(design, ComponentType::Floor)});
    filter("EvaluateDoorFrameValidity", VariousFilteringRuleType::indiaAWallException,
           {.finish = FinishOf(design, ComponentType::WallA)});
    filter("EvaluateDoorValidity", VariousFilteringRuleType::enaLargeCarDoorExceptions,
           {.item = ComponentOf(design, ComponentType::DoorA)});
    filter("EvaluateDoorFrameLock", VariousFilteringRuleType::aWallFinishLocked, {});
    if (!accessories.handrails.models.empty()) {
        add(RuleType::handrailPositions, "EvaluateHandrailValidity",
            [&] { return GetHandrailValidityParameters(design, product, accessories.handrails.models.front()); });
    }
    // A screen may come without finishes, so its own list needs checking as well. The first finish
    // of the first screen is the only one asked about.
    if (!screens.empty() && !screens.front().finishes.empty()) {
        add(RuleType::screenFinishes, "EvaluateScreenFinishValidity",
            [&] { return GetScreenFinishValidityParameters(screens.front().id, screens.front().finishes.front().id); });
    }
    add(RuleType::wallFinishes, "EvaluateWallFinishValidity",
        [&] { return GetWallFinishEvaluationParameters(design, product, wallFinish, ComponentType::WallB); });
    add(RuleType::doorFinishes, "EvaluateDoorFinishValidity",
        [&] { return GetDoorFinishValidityParameters(design, product, FinishOf(design, ComponentType::DoorA)); });
    add(RuleType::accessoriesEdit, "EvaluateAccessories", [&] { return GetAccessoryEditParameters(design, product); });
    add(RuleType::signalizationCopDisplays, "GetSignalizationDisplayOptions",
        [&] { return GetCopDisplayParameters(cop); });
    add(RuleType::ceilings, "EvaluateCeilingValidity",
        [&] { return GetCeilingEvaluationParameters(design, product, ComponentOf(design, ComponentType::Ceiling)); });
    add(RuleType::buttonOptions, "GetButtonOptions", [&] { return GetButtonOptionsEvaluationParameters(cop, {}); });
}

} // namespace

std::vector<RuleCatalogue> RealRuleCatalogues()
{
    std::vector<RuleCatalogue> catalogues;
    const QString sample = Testing::SampleFolder();
    for (const QFileInfo& file :
         QDir(sample + u"/rules"_s).entryInfoList({u"rules_*.json"_s}, QDir::Files, QDir::Name)) {
        // completeBaseName() cuts only the last suffix, so a release with a dot stays whole:
        // "rules_R1.2.json" gives "R1.2". The name filter guarantees the prefix that sliced()
        // removes.
        const QString release = file.completeBaseName().sliced(QStringView(u"rules_").size());
        const ProductPtr product = ProductOfRelease(sample + u"/products"_s, release);
        if (!product)
            throw Failure(u"No sample product of release %1 has predesigns"_s.arg(release));
        // ProductOfRelease returns only products that have designs, so front() is valid here.
        catalogues.push_back({release, ReadJson(file.filePath()), product, product->designs.front()});
    }
    // Has to be checked before the catalogue of the tests is added, since the list can no longer
    // be empty after that.
    if (catalogues.empty())
        throw Failure(u"The sample catalogue has no rules files"_s);

    const ProductPtr product = ReadProduct(Testing::TestFile(u"rules/fixtures/product.json"_s));
    // Stays last, because RuleQuestions takes the front of the list as the first catalogue of the
    // sample.
    catalogues.push_back({u"tests"_s, ReadJson(Testing::TestFile(u"rules/fixtures/rules.json"_s)), product,
                          product->FindDesign(u"calm"_s)});
    return catalogues;
}

std::vector<RuleCase> RealRuleCases(const std::vector<RuleCatalogue>& catalogues, DataStore& store)
{
    std::vector<ProductPtr> products;
    for (const RuleCatalogue& catalogue : catalogues)
        products.push_back(catalogue.product);
    // The store gets the products of all catalogues in one call, before the first builder runs.
    // Setting them later would leave the builders that look a product up without it.
    store.SetProducts(products);

    std::vector<RuleCase> cases;
    for (const RuleCatalogue& catalogue : catalogues)
        AddCases(catalogue, cases);
    return cases;
}

ordered_json CasesToJson(const std::vector<RuleCase>& cases)
{
    // Made an array explicitly, so that no cases give {"cases": []} rather than null.
    ordered_json list = ordered_json::array();
    for (const RuleCase& ruleCase : cases)
        list.push_back(
            {{"name", ruleCase.name.toStdString()}, {"rule", ruleCase.rule}, {"data", ruleCase.data.ToJson()}});
    // The double braces make an object with one key. With single braces nlohmann would build an
    // array of the two values.
    return {{"cases", std::move(list)}};
}

} // namespace Helvard::Benchmarks
