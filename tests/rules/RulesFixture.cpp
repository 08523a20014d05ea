/*
 * Builds what the rule tests share: a product read from a JSON file, its design, and a store with
 * both selected. The store works on the same objects, so a test's changes to product or design
 * reach the questions asked through it. The controller has no rules until UseRules is called.
 */
#include "RulesFixture.h"

#include "platform/io/Files.h"
#include "rules/service/RuleSet.h"
#include "support/TestPaths.h"

#include <nlohmann/json.hpp>

namespace Helvard::Testing {

RulesFixture::RulesFixture(const QByteArray& settingsJson)
    : platform(settingsJson),
      product(Data::Product::FromJson(Files::Read(TestFile(u"rules/fixtures/product.json"_s)).value()))
{
    product->PopulateDictionariesNow();
    design = product->FindDesign(u"calm"_s);
    store.SetProducts({product});
    store.SetSelectedProduct(product);
    store.SetCurrentDesign(design);
    // Messages from loading must not count in tests that compare the whole log.
    platform.log.Clear();
}

QByteArray RulesFixture::RulesFile()
{
    return Files::Read(TestFile(u"rules/fixtures/rules.json"_s)).value();
}

void RulesFixture::UseRules(const char* patch)
{
    Json::Document file = Json::ParseDocument(RulesFile());
    const Json::Document changes = Json::ParseDocument(patch);
    for (const auto& [name, rule] : changes.items()) {
        file.erase(name);
        if (!rule.is_null())
            file[name] = rule;
    }
    // The first set of a release stays in force, so each file gets a release of its own.
    product->productRelease = u"T%1"_s.arg(++m_releaseCount);
    // The set carries the release just given to the product, T1 after the first call and T2 after
    // the second.
    rules.AddRuleSet({QByteArray::fromStdString(file.dump()), product->productRelease});
    platform.log.Clear();
}

void RulesFixture::BecomeProduct(const QString& id)
{
    product->id = id;
    design->SetProduct(id);
}

Data::ComponentVisualization& RulesFixture::Choice(const QString& type) const
{
    return Require(design->TryGetComponentOfType(type), "choice");
}

Data::ComponentVisualization& RulesFixture::Add(const QString& component, const QString& type, const QString& position)
{
    // The reference is to the component, not to its slot in the vector, so it survives later
    // additions.
    return *design->components.emplace_back(
        std::make_shared<Data::ComponentVisualization>(component, type, u"none"_s, position));
}

void RulesFixture::PanelWallB(const QStringList& finishes)
{
    std::vector<Data::PartPtr>& parts = Choice(ComponentType::WallB).parts;
    parts = Data::ComponentVisualization::CreatePanelParts(u"WALLB"_s, {});
    // Needs a finish for each part created; further ones go unread.
    for (std::size_t panel = 0; panel < parts.size(); ++panel)
        parts[panel]->finish = finishes.at(static_cast<qsizetype>(panel));
}

} // namespace Helvard::Testing
