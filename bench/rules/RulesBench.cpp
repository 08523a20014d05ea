#include "RuleCases.h"

#include "data/catalogue/Product.h"
#include "data/constants/ComponentTypes.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/io/Files.h"
#include "rules/RulesController.h"
#include "rules/service/RuleSet.h"
#include "rules/service/RulesEvaluator.h"
#include "support/TestPlatform.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Helvard {
namespace {

using namespace Data;
using nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

/// The rate of `pass`, which does `perPass` evaluations, over rounds of half a second: the median of five rounds.
/// The rounds are those of the peers' script, so that both sides are timed alike.
template <class Pass>
double MedianRate(std::size_t perPass, Pass pass)
{
    constexpr std::size_t Rounds = 5;
    constexpr auto RoundTime = std::chrono::milliseconds(500);
    std::array<double, Rounds> rates{};
    for (double& rate : rates) {
        std::size_t passes = 0;
        const Clock::time_point start = Clock::now();
        Clock::duration elapsed{};
        do {
            pass();
            ++passes;
            elapsed = Clock::now() - start;
        } while (elapsed < RoundTime);
        rate = static_cast<double>(passes * perPass) / std::chrono::duration<double>(elapsed).count();
    }
    std::ranges::sort(rates);
    return rates[Rounds / 2];
}

/// Adds the figures and the cases of one benchmark to the file of cases for the peers' script, which scripts/bench
/// empties before the benchmarks run.
bool AddToCasesFile(const ordered_json& part)
{
    const QString file = QStringLiteral(HELVARD_RULE_CASES_FILE);
    ordered_json written = ordered_json::object();
    if (const std::optional<QByteArray> text = Files::Read(file); text && !text->isEmpty())
        written = ordered_json::parse(text->toStdString(), nullptr, false);
    if (!written.is_object())
        written = ordered_json::object();
    written.update(part);
    return Files::Write(file, QByteArray::fromStdString(written.dump()));
}

/// Four small rules, and the record made from JSON that they are applied to.
struct TinyCases {
    TinyCases()
    {
        for (const ordered_json& source : sources)
            rules.push_back(RulesEvaluator().Compile(source));
    }

    const ordered_json sources = ordered_json::parse(R"([
        {"==": [{"var": "WALL"}, "B"]},
        {"and": [{"==": [{"var": "PRODUCT"}, "home"]}, {"<": [{"var": "WIDTH"}, 160]}]},
        {"in": [{"var": "FINISH"}, ["ST2", "ST3", "F"]]},
        {"if": [{">": [{"var": "PARTS"}, 1]}, {"/": [{"var": "WIDTH"}, 3]}, 0]}
    ])");
    const ordered_json record =
        ordered_json::parse(R"({"PRODUCT": "home", "DESIGN": "calm", "WALL": "B", "WIDTH": 139.85, "PARTS": 3,
                               "FINISH": "F"})");
    const JsonLogic::Value data = JsonLogic::Value::FromJson(record);
    std::vector<JsonLogic::Rule> rules;
};

/// The small rules applied again and again to one record that stays in the cache.
void TinyRules(benchmark::State& state)
{
    const TinyCases tiny;
    for ([[maybe_unused]] auto iteration : state) {
        for (const JsonLogic::Rule& rule : tiny.rules)
            benchmark::DoNotOptimize(RulesEvaluator().Apply(rule, tiny.data));
    }
    state.counters["tiny_rule_evals_per_s"] = {static_cast<double>(tiny.rules.size()),
                                               benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(TinyRules);

/// The same, timed in the peers' loop, which reads the clock after each pass over the cases. The cases are written out
/// for the peers' script as "tiny_cases", with this figure.
void TinyRulesInPeersLoop(benchmark::State& state)
{
    const TinyCases tiny;
    std::vector<JsonLogic::Value> results(tiny.rules.size());
    double rate = 0;
    for ([[maybe_unused]] auto iteration : state) {
        rate = MedianRate(tiny.rules.size(), [&] {
            for (std::size_t index = 0; index < tiny.rules.size(); ++index)
                results[index] = RulesEvaluator().Apply(tiny.rules[index], tiny.data);
            benchmark::DoNotOptimize(results.data());
        });
    }
    state.counters["tiny_rule_evals_per_s_in_peers_loop"] = rate;

    ordered_json cases = ordered_json::array();
    for (std::size_t index = 0; index < tiny.sources.size(); ++index)
        cases.push_back(
            {{"name", "tiny/" + std::to_string(index)}, {"rule", tiny.sources[index]}, {"data", tiny.record}});
    if (!AddToCasesFile({{"tiny_cases", std::move(cases)}, {"tiny_rule_evals_per_s_in_peers_loop", rate}}))
        state.SkipWithError("Cannot write the tiny rule cases for the peers");
}
BENCHMARK(TinyRulesInPeersLoop)->Iterations(1);

/// The names of the cases to time when only some are, one a line in the file that `HELVARD_RULE_CASES_ONLY` names;
/// else nothing. The peers' script names the cases that every peer answers, so as to compare the same cases.
std::optional<QStringList> ChosenCaseNames()
{
    const QString file = qEnvironmentVariable("HELVARD_RULE_CASES_ONLY");
    if (file.isEmpty())
        return std::nullopt;
    return QString::fromUtf8(Files::Read(file).value_or(QByteArray())).split(u'\n', Qt::SkipEmptyParts);
}

/// Every rule of the sample's rules files and of the tests' rules file, each applied to the data object that its
/// question builds. The cases are written out for the peers' script, with this figure, so that it times the same set,
/// unless only some of them were chosen.
void RealRules(benchmark::State& state)
{
    const Testing::TestPlatform platform;
    DataStore store;
    std::vector<Benchmarks::RuleCase> cases = Benchmarks::RealRuleCases(Benchmarks::RealRuleCatalogues(), store);
    const std::optional<QStringList> chosen = ChosenCaseNames();
    if (chosen)
        std::erase_if(cases, [&](const Benchmarks::RuleCase& ruleCase) { return !chosen->contains(ruleCase.name); });
    if (cases.empty()) {
        state.SkipWithError("No rule case was chosen");
        return;
    }
    std::vector<JsonLogic::Rule> rules;
    for (const Benchmarks::RuleCase& ruleCase : cases)
        rules.push_back(RulesEvaluator().Compile(ruleCase.rule));
    std::vector<JsonLogic::Value> results(cases.size());

    double rate = 0;
    for ([[maybe_unused]] auto iteration : state) {
        rate = MedianRate(cases.size(), [&] {
            for (std::size_t index = 0; index < cases.size(); ++index)
                results[index] = RulesEvaluator().Apply(rules[index], cases[index].data);
            benchmark::DoNotOptimize(results.data());
        });
    }
    state.counters["rule_evals_per_s"] = rate;
    if (chosen)
        return;

    ordered_json figures = Benchmarks::CasesToJson(cases);
    figures["rule_evals_per_s"] = rate;
    if (!AddToCasesFile(figures))
        state.SkipWithError("Cannot write the rule cases for the peers");
}
BENCHMARK(RealRules)->Iterations(1);

/// The wall editor's question for each finish of the wall materials, and the accessory question of the skirting
/// panel, asked the same number of times, about the first sample product's predesign with the sample's rules.
void RuleQuestions(benchmark::State& state)
{
    const Testing::TestPlatform platform;
    DataStore store;
    const Benchmarks::RuleCatalogue catalogue = Benchmarks::RealRuleCatalogues().front();
    store.SetProducts({catalogue.product});
    store.SetSelectedProduct(catalogue.product);
    store.SetCurrentDesign(catalogue.design);
    Controllers::RulesController rules;
    rules.AddRuleSet({QByteArray::fromStdString(catalogue.rules.dump()), catalogue.release});

    QStringList finishes;
    for (const GenericComponent& material : catalogue.product->componentsData.walls.materials) {
        for (const ComponentDataFinish& finish : material.finishes)
            finishes.append(finish.id);
    }
    if (finishes.isEmpty()) {
        state.SkipWithError("The sample product has no wall finishes");
        return;
    }

    std::vector<char> allowed(static_cast<std::size_t>(finishes.size()));
    std::vector<AccessoryData> accessories(allowed.size());
    double rate = 0;
    for ([[maybe_unused]] auto iteration : state) {
        rate = MedianRate(2 * allowed.size(), [&] {
            for (std::size_t index = 0; index < allowed.size(); ++index) {
                allowed[index] = rules.EvaluateWallFinishValidity(finishes[static_cast<qsizetype>(index)],
                                                                  DataConstants::ComponentType::WallB, store);
                accessories[index] = rules.EvaluateAccessories(*catalogue.design, *catalogue.product);
            }
        });
    }
    state.counters["rule_questions_per_s"] = rate;
}
BENCHMARK(RuleQuestions)->Iterations(1);

QByteArray WallFinishRule(const QStringList& refusedFinishes)
{
    return R"({"wallFinishes": {"if": [
        {"and": [{"==": [{"var": "PRODUCT"}, "lift"]}, {"!=": [{"var": "WALL"}, "MAT_CAR_WALL_FINISH_C"]}]},
        {"!": {"in": [{"var": "FINISH"}, )" +
           Json::Write(refusedFinishes) + "]}}, true]}}";
}

/// A data store with a product of one release and a design of the default choices, for the questions of a wall.
struct QuestionRig {
    QuestionRig()
    {
        auto design = std::make_shared<Design>();
        design->components = Design::GetDefaultComponents();
        store.SetSelectedProduct(product);
        store.SetCurrentDesign(std::move(design));
    }

    const Testing::TestPlatform platform;
    DataStore store;
    const ProductPtr product = Product::FromJson(R"({"id": "lift", "productRelease": "R1"})");
};

void PruneWallFinishes(benchmark::State& state)
{
    constexpr int FinishCount = 1000;
    constexpr int RefusedCount = 200;
    QStringList finishes;
    for (int index = 0; index < FinishCount; ++index)
        finishes.append(u"FINISH%1"_s.arg(index));

    const QuestionRig rig;
    const DataStore& store = rig.store;
    const ProductPtr& product = rig.product;
    Controllers::RulesController rules;
    rules.AddRuleSet({WallFinishRule(finishes.last(RefusedCount)), product->productRelease});

    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto iteration : state) {
        const auto refused = std::ranges::count_if(std::as_const(finishes), [&](const QString& finish) {
            return !rules.EvaluateWallFinishValidity(finish, DataConstants::ComponentType::WallB, store);
        });
        if (refused != RefusedCount)
            state.SkipWithError("The rule gave the wrong answers");
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["prune_1000_finishes_ms"] = {elapsed.count(), benchmark::Counter::kAvgIterations};
}
BENCHMARK(PruneWallFinishes);

/// A wall finish question whose rule names 70,000 variables that the question's data object lacks, and answers without
/// reading them: the question costs about what checking the data object for those variables does.
void MissingVariables(benchmark::State& state)
{
    constexpr std::size_t VariableCount = 70'000;
    const QuestionRig rig;
    const DataStore& store = rig.store;
    const ProductPtr& product = rig.product;
    // Names of three characters, which fit so many of them within the largest rules file.
    const std::string_view characters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    ordered_json reads = ordered_json::array({true});
    for (std::size_t index = 0; index < VariableCount; ++index) {
        const std::size_t count = characters.size();
        reads.push_back({{"var", std::string{characters[index / count / count], characters[index / count % count],
                                             characters[index % count]}}});
    }
    Controllers::RulesController rules;
    rules.AddRuleSet(
        {QByteArray::fromStdString(ordered_json{{"wallFinishes", {{"or", reads}}}}.dump()), product->productRelease});

    const auto start = Clock::now();
    for ([[maybe_unused]] auto iteration : state) {
        if (!rules.EvaluateWallFinishValidity(u"F"_s, DataConstants::ComponentType::WallB, store))
            state.SkipWithError("The rule gave the wrong answer");
    }
    const std::chrono::duration<double, std::micro> elapsed = Clock::now() - start;
    state.counters["missing_variables_check_us"] = {elapsed.count(), benchmark::Counter::kAvgIterations};
}
BENCHMARK(MissingVariables);

} // namespace
} // namespace Helvard
