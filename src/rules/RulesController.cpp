/*
 * Keeps the rule library in step with the product releases and puts questions to it.
 * LoadRulesFiles names the current releases, waits for their rule sets and then adds them. Allows
 * and Ask both get the rule set through RuleSetFor, check the parameters for missing variables and
 * evaluate the rule. They part ways when a rule set lacks the rule: Allows says yes, while Ask
 * throws. Both rely on the record of gaps already logged, which is emptied when the rules change.
 */
#include "rules/RulesController.h"

#include "data/catalogue/Product.h"
#include "data/store/DataStore.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "rules/design/DesignLookups.h"
#include "rules/design/OptionRules.h"
#include "rules/service/RuleFileLoader.h"
#include "rules/service/RuleLibrary.h"

namespace Helvard::Controllers {

using namespace Data;
using JsonLogic::Value;

namespace {

// Products can share a release. Each id is kept once, at the place where it first appears.
QStringList ReleasesOf(const std::vector<ProductPtr>& products)
{
    QStringList releases;
    for (const ProductPtr& product : products) {
        for (const ProductRelease& release : product->releases)
            releases.append(release.id);
    }
    releases.removeDuplicates();
    return releases;
}

/// These rules branch on TESTING, and a data object holds the variables of one branch only.
bool IsAskedBySubset(RuleType type)
{
    return type == RuleType::indiaFinishExceptions || type == RuleType::ceilings;
}

} // namespace

RulesController::RulesController() : m_library(std::make_unique<RuleLibrary>()) {}

// Defaulted here because the unique_ptr needs the complete RuleLibrary to delete it, and the
// header only declares that class.
RulesController::~RulesController() = default;

QStringList RulesController::RuleFiles()
{
    const RulesController* controller = Find();
    // Without a controller there are no current releases yet, so the built-in ones are named.
    QStringList files = controller ? controller->m_library->CurrentReleases() : RuleLibrary::BuiltInReleases();
    for (QString& file : files)
        file = RuleSet::FileNameFor(file);
    return files;
}

Routine RulesController::LoadRulesFiles(double standInSeconds)
{
    const QStringList releases = ReleasesOf(DataStore::Instance().Products());
    Log::Info(u"Releases: %1"_s.arg(releases.size()));
    // Set before the first suspension, so that RuleFiles already names the new releases while the
    // fetch is under way.
    m_library->SetCurrentReleases(releases);
    m_reportedWithoutRules.clear();
    // Lives in the coroutine's frame, so the reference given to FetchRuleSets stays valid while
    // this routine is suspended.
    std::vector<RuleSet> ruleSets;
    co_await FetchRuleSets(releases, ruleSets, this, standInSeconds);
    for (RuleSet& ruleSet : ruleSets)
        AddRuleSet(std::move(ruleSet));
    Log::Info(u"Loaded %1 rulesets"_s.arg(m_library->Count()));
}

void RulesController::AddRuleSet(RuleSet ruleSet)
{
    // A set that is turned down closes no gap, so the record stays and the same lines are not
    // logged again.
    if (m_library->Add(std::move(ruleSet)))
        m_reportedWithoutRules.clear();
}

// Logs at every call that finds nothing, unlike RuleSetFor.
const RuleSet* RulesController::GetRuleSet(const Product& product) const
{
    const RuleSet* ruleSet = m_library->GetRuleSet(product);
    if (!ruleSet)
        Log::Error(u"No rules are loaded for %1"_s.arg(product.id));
    return ruleSet;
}

const RuleSet* RulesController::GetRuleSet(const IDataContext& context) const
{
    return GetRuleSet(DesignLookups::RequireSelectedProduct(context));
}

bool RulesController::IsComponentVisualizationFinishValid(const ComponentVisualization& choice, const Product& product)
{
    return Rules::IsComponentVisualizationFinishValid(choice, product);
}

const RuleSet* RulesController::RuleSetFor(const Product& product, RuleType type) const
{
    const RuleSet* ruleSet = m_library->GetRuleSet(product);
    // `emplace` reports true only for a new pair, so a second question about the same product and
    // rule stays quiet. The record is mutable because questions are const.
    if (!ruleSet && m_reportedWithoutRules.emplace(product.id, type).second) {
        Log::Error(u"No rules are loaded for %1, so its %2 rule cannot be answered"_s.arg(product.id, ToString(type)));
    }
    return ruleSet;
}

bool RulesController::Allows(const Product& product, RuleType type, const Value& parameters) const
{
    const RuleSet* ruleSet = RuleSetFor(product, type);
    const ProductRule* rule = ruleSet ? ruleSet->GetRule(type) : nullptr;
    if (!rule)
        return true;
    WarnOfMissingVariables(type, parameters);
    return rule->Evaluate(parameters, true);
}

std::optional<Value> RulesController::Ask(const Product& product, RuleType type, const Value& parameters,
                                          const Value* pastLimit) const
{
    static const Value NoItems = Value::ArrayOf({});
    const RuleSet* ruleSet = RuleSetFor(product, type);
    // No rule set at all gives nothing, which lets a list question answer with an empty result. A
    // set that lacks just this rule is an error and throws.
    if (!ruleSet)
        return std::nullopt;
    const ProductRule* rule = ruleSet->GetRule(type);
    if (!rule)
        throw Failure(u"%1 has no rule %2"_s.arg(ruleSet->FilePath(), ToString(type)));
    WarnOfMissingVariables(type, parameters);
    return rule->EvaluateUnsanitized(parameters, pastLimit ? *pastLimit : NoItems);
}

// Has no effect on the answer: the result of the check is dropped and the caller evaluates the
// rule either way. The variables come from the rule of the store's selected product, so nothing is
// checked without a selection.
void RulesController::WarnOfMissingVariables(RuleType type, const Value& parameters) const
{
    const DataStore* store = DataStore::Find();
    const ProductPtr selected = store ? store->SelectedProduct() : nullptr;
    if (!selected || IsAskedBySubset(type))
        return;
    const RuleSet* ruleSet = m_library->FindRuleSet(*selected);
    if (const ProductRule* rule = ruleSet ? ruleSet->FindRule(type) : nullptr)
        rule->Variables().HasMissingVariables(parameters, type);
}

} // namespace Helvard::Controllers
