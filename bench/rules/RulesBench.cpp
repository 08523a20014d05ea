#include "data/catalogue/Product.h"
#include "data/constants/ComponentTypes.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "rules/RulesController.h"
#include "rules/service/RuleSet.h"
#include "rules/service/RulesEvaluator.h"
#include "support/TestPlatform.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace Helvard {
namespace {

using namespace Data;
using nlohmann::ordered_json;

void SmallRules(benchmark::State& state)
{
    const ordered_json sources = ordered_json::parse(R"([
        {"==": [{"var": "WALL"}, "B"]},
        {"and": [{"==": [{"var": "PRODUCT"}, "home"]}, {"<": [{"var": "WIDTH"}, 160]}]},
        {"in": [{"var": "FINISH"}, ["ST2", "ST3", "F"]]},
        {"if": [{">": [{"var": "PARTS"}, 1]}, {"/": [{"var": "WIDTH"}, 3]}, 0]}
    ])");
    std::vector<JsonLogic::Rule> rules;
    for (const ordered_json& source : sources)
        rules.push_back(RulesEvaluator().Compile(source));
    const auto data = JsonLogic::Value::FromJson(ordered_json::parse(
        R"({"PRODUCT": "home", "DESIGN": "calm", "WALL": "B", "WIDTH": 139.85, "PARTS": 3, "FINISH": "F"})"));

    for ([[maybe_unused]] auto iteration : state) {
        for (const JsonLogic::Rule& rule : rules)
            benchmark::DoNotOptimize(RulesEvaluator().Apply(rule, data));
    }
    state.counters["rule_evals_per_s"] = {static_cast<double>(rules.size()),
                                          benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(SmallRules);

QByteArray WallFinishRule(const QStringList& refusedFinishes)
{
    return R"({"wallFinishes": {"if": [
        {"and": [{"==": [{"var": "PRODUCT"}, "lift"]}, {"!=": [{"var": "WALL"}, "MAT_CAR_WALL_FINISH_C"]}]},
        {"!": {"in": [{"var": "FINISH"}, )" +
           Json::Write(refusedFinishes) + "]}}, true]}}";
}

void PruneWallFinishes(benchmark::State& state)
{
    constexpr int FinishCount = 1000;
    constexpr int RefusedCount = 200;
    QStringList finishes;
    for (int index = 0; index < FinishCount; ++index)
        finishes.append(u"FINISH%1"_s.arg(index));

    const Testing::TestPlatform platform;
    DataStore store;
    const ProductPtr product = Product::FromJson(R"({"id": "lift", "productRelease": "R1"})");
    const auto design = std::make_shared<Design>();
    design->components = Design::GetDefaultComponents();
    store.SetSelectedProduct(product);
    store.SetCurrentDesign(design);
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

} // namespace
} // namespace Helvard
