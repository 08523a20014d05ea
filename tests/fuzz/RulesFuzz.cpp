// A rules file as the back end sends it: loaded, and each rule that the app asks evaluated against a data object of
// the kind that the questions build, and against the file itself.

#include "platform/core/Failure.h"
#include "platform/core/Json.h"
#include "rules/service/RuleSet.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

namespace Helvard::Fuzzing {
namespace {

constexpr Data::RuleType LastRule = Data::RuleType::buttonOptions;

/// The variables that the questions set, with values of the kinds that they give them.
const JsonLogic::Value& Parameters()
{
    static const JsonLogic::Value parameters = JsonLogic::Value::FromJson(nlohmann::ordered_json::parse(R"({
        "COP": "COP2", "SIDEWALL_MATERIAL": "LAMINATES", "FINISH": "OAK", "TESTING": "carShape", "SHAPE": "DEEP",
        "WIDTH": 140, "WALL": "C", "BR_POS": ["B", "C"], "filteringRULE": "shapeRule", "CARSHAPE": "WIDE",
        "modelAndLayout_CARTYPE": "TTC", "ITEM": "2L", "CUSTOM": true, "HANDRAIL": "TQ64", "LIGHT": null,
        "POSITIONS": {"B": [1, 2.5], "D": []}
    })"));
    return parameters;
}

void Evaluate(const Data::ProductRule& rule, const JsonLogic::Value& parameters)
{
    try {
        std::ignore = rule.EvaluateUnsanitized(parameters, {});
    } catch (const Failure&) {
        // A rule that cannot be evaluated is logged and thrown, which the question turns into its default.
    }
    std::ignore = rule.Evaluate(parameters, true);
}

} // namespace
} // namespace Helvard::Fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Helvard;
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::optional<Data::RuleSet> rules;
    try {
        rules.emplace(json, u"fuzz"_s);
    } catch (const std::runtime_error&) {
        // The loader keeps the last good copy instead.
        return 0;
    }

    const JsonLogic::Value document = JsonLogic::Value::FromJson(Json::ParseDocument(json));
    for (int type = 0; type <= static_cast<int>(Fuzzing::LastRule); ++type) {
        if (const Data::ProductRule* rule = rules->FindRule(static_cast<Data::RuleType>(type))) {
            Fuzzing::Evaluate(*rule, Fuzzing::Parameters());
            Fuzzing::Evaluate(*rule, document);
        }
    }
    return 0;
}
